import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../../../foundation/ui/Button";
import { DocumentAttachmentsDialog } from "../attachments/DocumentAttachmentsDialog";

export type SidePanelAttachmentsTabProps = {
  documentType: string;
  documentId: string | null;
  /** Saves the document; null when nothing was saved. */
  onSave: () => Promise<unknown>;
  isSaving: boolean;
};

/** Opens the attachments of a saved document; a new one is saved first. */
export function SidePanelAttachmentsTab({
  documentType,
  documentId,
  onSave,
  isSaving,
}: SidePanelAttachmentsTabProps) {
  const { t } = useTranslation();
  const [open, setOpen] = useState(false);
  const [wanted, setWanted] = useState(false);
  const waiting = wanted;

  useEffect(() => {
    if (!wanted || documentId === null || isSaving) return;
    // The save asked for has given the document an id: open what was asked for.
    const timer = window.setTimeout(() => {
      setWanted(false);
      setOpen(true);
    });
    return () => window.clearTimeout(timer);
  }, [wanted, documentId, isSaving]);

  async function manage() {
    if (documentId !== null) {
      setOpen(true);
      return;
    }
    setWanted(true);
    if (!(await onSave())) setWanted(false);
  }

  return (
    <div>
      <div className="qv-field-label mb-2">{t("label.attachments", { defaultValue: "Attachments" })}</div>
      <Button
        variant="soft"
        size="sm"
        loading={waiting}
        disabled={waiting}
        iconStart={<i className="fas fa-paperclip" aria-hidden="true" />}
        onClick={() => void manage()}
      >
        {waiting
          ? t("label.saving", { defaultValue: "Saving…" })
          : t("label.manage_attachments", { defaultValue: "Manage attachments" })}
      </Button>
      {documentId === null && (
        <p className="small text-body-secondary mt-2">
          {t("label.document_saved_before_attaching", {
            defaultValue: "The document is saved first so files can be attached.",
          })}
        </p>
      )}
      {open && documentId !== null && (
        <DocumentAttachmentsDialog
          documentType={documentType}
          documentId={documentId}
          onClose={() => setOpen(false)}
        />
      )}
    </div>
  );
}
