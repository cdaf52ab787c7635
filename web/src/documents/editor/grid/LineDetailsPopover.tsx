import { useEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { useTranslation } from "react-i18next";
import { htmlToText } from "../../../foundation/safety/htmlToText";
import { RichTextEditor } from "../../../foundation/ui/RichTextEditor";
import type { DocumentFormConfig } from "../../api/documentSchemas";
import type { DocumentLine } from "../../model/documentForm";

export type LineDetailsPopoverProps = {
  /** Where the description cell was when the box opened. */
  anchor: DOMRect;
  line: DocumentLine;
  config: DocumentFormConfig;
  onChange: (patch: Partial<DocumentLine>) => void;
  onClose: () => void;
};

/** Where the box sits: under the description cell, at least 320 px wide and 8 px inside the window. */
export function detailsBoxPosition(
  cell: { left: number; bottom: number; width: number },
  windowWidth: number,
) {
  const width = Math.min(Math.max(cell.width, 320), windowWidth - 16);
  const left = Math.max(8, Math.min(cell.left, windowWidth - 8 - width));
  return { top: cell.bottom + 4, left, width };
}

/** The line's long description and ledger account, in a box over the page. */
export function LineDetailsPopover({ anchor, line, config, onChange, onClose }: LineDetailsPopoverProps) {
  const { t } = useTranslation();
  const [rich, setRich] = useState(false);
  const [position] = useState(() => detailsBoxPosition(anchor, window.innerWidth));

  const box = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const close = (event: Event) => {
      // Its own fields scrolling their text is no scroll of the page.
      if (event.target instanceof Node && box.current?.contains(event.target)) return;
      onClose();
    };
    // A scroll from before the box opened (the one that brought its button into view just
    // before the click) is reported at the next frame, ahead of its animation callbacks: the box
    // listens from then on, so that it closes on scrolls that come after it opened only.
    const frame = requestAnimationFrame(() => window.addEventListener("scroll", close, true));
    return () => {
      cancelAnimationFrame(frame);
      window.removeEventListener("scroll", close, true);
    };
  }, [onClose]);

  const defaultLedger = config.defaultLedgerAccountId;
  const ledgerValue = line.ledgerAccountId ?? defaultLedger ?? "";
  return createPortal(
    <>
      <div className="qv-line-details-layer" onMouseDown={onClose} />
      <div
        ref={box}
        className="qv-line-details"
        role="dialog"
        aria-label={t("label.line_details", "Line details")}
        style={{ top: position.top, left: position.left, width: position.width }}
      >
        <div className="qv-line-details__head">
          <strong>{t("label.line_details", "Line details")}</strong>
          <button
            type="button"
            className="qv-line-details__toggle"
            title={t("label.toggle_rich_text_editor", "Toggle rich text editor")}
            aria-pressed={rich}
            onClick={() => setRich((on) => !on)}
          >
            Aa
          </button>
          <button
            type="button"
            className="btn-close"
            aria-label={t("label.close", "Close")}
            onClick={onClose}
          />
        </div>
        {rich ? (
          <RichTextEditor
            value={line.description}
            onChange={(html) => onChange({ description: html ?? "" })}
            placeholder={t("label.description", "Description…")}
            rows={3}
          />
        ) : (
          <input
            className="form-control form-control-sm"
            aria-label={t("label.description", "Description…")}
            placeholder={t("label.description", "Description…")}
            value={htmlToText(line.description)}
            onChange={(event) => onChange({ description: event.target.value })}
          />
        )}
        <label className="form-label mt-2 mb-1 small" htmlFor={`line-ledger-${line.clientKey}`}>
          {t("label.ledger_account", "Ledger account")}
        </label>
        <select
          id={`line-ledger-${line.clientKey}`}
          className="form-select form-select-sm"
          value={ledgerValue}
          onChange={(event) =>
            onChange({ ledgerAccountId: event.target.value === "" ? null : event.target.value })
          }
        >
          {!defaultLedger && <option value="">—</option>}
          {config.ledgerAccounts.map((account) => (
            <option key={account.id} value={account.id}>
              {`${account.code} ${account.name}`}
            </option>
          ))}
        </select>
        <div className="form-text">
          {line.ledgerAccountId !== null
            ? t("label.ledger_override_note", "Set for this line only.")
            : t(
                "label.ledger_default_note",
                "The account this line posts to by default — change it only if this line belongs somewhere else.",
              )}
        </div>
      </div>
    </>,
    document.body,
  );
}
