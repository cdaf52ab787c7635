import { useTranslation } from "react-i18next";
import { IconButton } from "../../../foundation/ui/Button";
import { DocumentHistory } from "./DocumentHistory";

export type DocumentActivityPanelProps = { documentId: string; documentType: string; onClose: () => void };

/** The pane beside the form with the document's history. */
export function DocumentActivityPanel({ documentId, documentType, onClose }: DocumentActivityPanelProps) {
  const { t } = useTranslation();
  return (
    <aside
      className="qv-activity-pane"
      aria-label={t("label.activity_history", { defaultValue: "Activity & history" })}
    >
      <header className="qv-activity-pane__head">
        <i className="fas fa-clock-rotate-left" aria-hidden="true" />
        <span className="flex-grow-1">
          {t("label.activity_history", { defaultValue: "Activity & history" })}
        </span>
        <IconButton
          size="sm"
          label={t("label.close", { defaultValue: "Close" })}
          icon={<i className="fas fa-xmark" aria-hidden="true" />}
          onClick={onClose}
        />
      </header>
      <DocumentHistory documentId={documentId} documentType={documentType} />
    </aside>
  );
}
