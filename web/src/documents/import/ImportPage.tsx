import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Alert } from "../../foundation/ui/Badge";
import { ImportWizard } from "./ImportWizard";
import { useImportConfig } from "./useImportConfig";

export type ImportPageProps = { type: string; listId?: string };

/** The spreadsheet import of one kind of data, configured by the service. */
export function ImportPage({ type, listId }: ImportPageProps) {
  const { t } = useTranslation();
  const config = useImportConfig(type);
  if (config.isPending) return <p className="text-body-secondary p-3">{t("label.loading", "Loading…")}</p>;
  if (config.isError || config.data === undefined) {
    const message =
      config.error instanceof Error && config.error.message !== "" ? config.error.message : null;
    return (
      <div className="p-3">
        <Alert tone="error">{message ?? "Failed to load import configuration."}</Alert>
      </div>
    );
  }
  if (type === "mail-contact" && (listId ?? "") === "") {
    return (
      <>
        <PageHeader title={config.data.pageTitle} />
        <Alert tone="warning">
          {t(
            "label.import_mail_contacts_needs_list",
            "Contacts are imported into a mailing list. Open the list you want and use its Import button.",
          )}{" "}
          <Link to="/crm/mailing-lists">{t("label.mailing_lists", "Mailing lists")}</Link>
        </Alert>
      </>
    );
  }
  return (
    <>
      <PageHeader title={config.data.pageTitle} />
      <ImportWizard key={type} config={config.data} listId={listId} />
    </>
  );
}
