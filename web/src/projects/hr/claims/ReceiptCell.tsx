import { useRef } from "react";
import { useTranslation } from "react-i18next";
import { openSafeLink } from "../../../foundation/safety/openSafeLink";
import { toServiceUrl } from "../../../foundation/safety/serviceUrl";
import { Button } from "../../../foundation/ui/Button";
import type { ClaimLine } from "../api/expenseClaims";

export type ReceiptCellProps = {
  line: ClaimLine;
  editable: boolean;
  uploading: boolean;
  onAttach: (file: File) => void;
  onRemove: () => void;
};

/** A line's receipt: a link that opens it outside the client, or a way to attach one while editable. */
export function ReceiptCell({ line, editable, uploading, onAttach, onRemove }: ReceiptCellProps) {
  const { t } = useTranslation();
  const fileRef = useRef<HTMLInputElement>(null);
  const receipt = line.receipt;
  if (receipt !== null) {
    const href = toServiceUrl(receipt.downloadUrl);
    return (
      <span className="text-nowrap">
        {href === null ? (
          <span>
            <i className="fas fa-paperclip me-1" aria-hidden="true" />
            {receipt.fileName}
          </span>
        ) : (
          <a
            href={href}
            target="_blank"
            rel="noopener noreferrer"
            onClick={(event) => {
              event.preventDefault();
              void openSafeLink(href);
            }}
          >
            <i className="fas fa-paperclip me-1" aria-hidden="true" />
            {receipt.fileName}
          </a>
        )}
        {editable && (
          <button
            type="button"
            className="btn btn-link btn-sm text-danger py-0"
            title={t("label.remove_receipt", "Remove receipt")}
            aria-label={t("label.remove_receipt", "Remove receipt")}
            onClick={onRemove}
          >
            ×
          </button>
        )}
      </span>
    );
  }
  if (!editable) return <>—</>;
  return (
    <>
      <Button size="sm" variant="soft" disabled={uploading} onClick={() => fileRef.current?.click()}>
        {uploading ? t("label.uploading", "Uploading…") : t("label.attach", "Attach")}
      </Button>
      <input
        ref={fileRef}
        type="file"
        accept="image/*,application/pdf"
        className="d-none"
        aria-label={t("label.attach", "Attach")}
        onChange={(event) => {
          const file = event.target.files?.[0];
          event.target.value = "";
          if (file) onAttach(file);
        }}
      />
    </>
  );
}
