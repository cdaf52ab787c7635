import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { downloadTallyExport, type TallyExport } from "./api/tally";

/** The two files TallyPrime imports: accounts and parties first, then the invoices. */
export function TallyExportCard() {
  const { t } = useTranslation();
  const [running, setRunning] = useState<TallyExport | null>(null);
  const [error, setError] = useState<string | null>(null);

  const download = async (kind: TallyExport) => {
    setRunning(kind);
    setError(null);
    try {
      await downloadTallyExport(kind);
    } catch (failure) {
      setError(failure instanceof Error ? failure.message : String(failure));
    } finally {
      setRunning(null);
    }
  };

  const working = t("label.working", "Working…");
  return (
    <Card title={t("label.export_to_tally", "Export to Tally")}>
      <p>
        {t(
          "paragraph.tally_export_intro",
          "Download two files and import them in TallyPrime, into the company you want them in. Import the accounts first: Tally refuses a transaction whose accounts it does not have yet.",
        )}
      </p>
      <ol className="d-flex flex-column gap-3 ps-3 mb-0">
        <li>
          <Button disabled={running !== null} onClick={() => void download("masters")}>
            {running === "masters"
              ? working
              : t("label.download_accounts_and_parties", "Download accounts and parties")}
          </Button>
          <div className="small text-muted mt-1">
            {t("hint.tally_import_masters", "In Tally: Import → Masters.")}
          </div>
        </li>
        <li>
          <Button variant="secondary" disabled={running !== null} onClick={() => void download("vouchers")}>
            {running === "vouchers"
              ? working
              : t("label.download_invoices_and_supplier_invoices", "Download invoices and supplier invoices")}
          </Button>
          <div className="small text-muted mt-1">
            {t(
              "hint.tally_import_transactions",
              "In Tally: Import → Transactions. Importing the same file again updates those entries rather than adding them twice.",
            )}
          </div>
        </li>
      </ol>
      {error !== null && (
        <div className="alert alert-danger mt-3 mb-0" role="alert">
          {error}
        </div>
      )}
    </Card>
  );
}
