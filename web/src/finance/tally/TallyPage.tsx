import { useTranslation } from "react-i18next";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { TallyExportCard } from "./TallyExportCard";
import { TallyImportCard } from "./TallyImportCard";

/** Moving accounts and invoices to TallyPrime, and its customers and suppliers back. */
export function TallyPage() {
  const { t } = useTranslation();
  return (
    <div className="container-fluid py-3">
      <PageHeader title={t("label.tally", "Tally")} />
      <div className="row g-3">
        <div className="col-12 col-xl-6">
          <TallyExportCard />
        </div>
        <div className="col-12 col-xl-6">
          <TallyImportCard />
        </div>
      </div>
    </div>
  );
}
