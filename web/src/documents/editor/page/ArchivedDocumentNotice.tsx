import { useTranslation } from "react-i18next";
import { Alert } from "../../../foundation/ui/Badge";
import type { ArchivedDocumentInfo } from "../../api/documents";

/** What an archived document's address shows instead of the editor. */
export function ArchivedDocumentNotice({ info }: { info: ArchivedDocumentInfo }) {
  const { t } = useTranslation();
  const identity = [info.documentNumber, info.documentDate].filter(Boolean).join(" · ");
  return (
    <Alert tone="info" icon={<i className="fas fa-box-archive" aria-hidden="true" />}>
      <strong>
        {t("label.document_archived_title", { defaultValue: "This document has been archived" })}
      </strong>
      <p className="mb-1">
        {info.tier === "cold"
          ? t("label.document_archived_cold", {
              defaultValue:
                "It was moved to long-term storage and is still retained in full. Restoring it makes it editable again.",
            })
          : t("label.document_archived_warm", {
              defaultValue:
                "It was moved out of the active set to keep things fast, and is still retained in full. Restoring it makes it editable again.",
            })}
      </p>
      {identity && <p className="mb-1">{identity}</p>}
      <p className="mb-0">
        {t("label.document_archived_restore_hint", {
          defaultValue: "Ask an administrator to restore it if you need to open or change it.",
        })}
      </p>
    </Alert>
  );
}
