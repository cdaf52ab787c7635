import { useTranslation } from "react-i18next";
import { formatDate } from "../../../foundation/format/dateFormat";
import { formatNumber } from "../../../foundation/format/numberFormat";
import { Alert, Badge } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import type { BillsPreview } from "../api/billImport";
import { namesList, problemsShown } from "../model/billImportSteps";
import { billImportStatusBadges } from "../model/statusBadges";
import { StatusBadge } from "../StatusBadge";
import { StepFooter } from "./StepFooter";

export type ReviewStepProps = {
  preview: BillsPreview;
  working: boolean;
  onBack: () => void;
  onImport: () => void;
};

/** Step 3: what the import would do, bill by bill, before anything is saved. */
export function ReviewStep({ preview, working, onBack, onImport }: ReviewStepProps) {
  const { t } = useTranslation();
  const open = preview.mode === "open";
  const count = preview.counts.new;
  return (
    <>
      <h2 className="h5">{t("label.import_check_before_importing", "Check before importing")}</h2>
      <p>
        {t(
          "label.bill_import_summary",
          "{{count}} of {{total}} bill(s) will be imported, {{amount}} {{currency}} in all.",
          {
            count,
            total: preview.billCount,
            amount: formatNumber(preview.amountToImport),
            currency: preview.currency,
          },
        )}{" "}
        {open
          ? t(
              "label.bill_import_summary_open",
              "Each is finalized for the amount due and posted against the Opening balance conversion account.",
            )
          : t("label.bill_import_summary_history", "Each becomes a draft purchase; nothing is posted.")}
      </p>
      {preview.dateOrderGuessed && (
        <Alert tone="warning">
          {preview.dateOrder === "mdy"
            ? t("label.bill_import_dates_read_mdy", "Dates were read month first (12/31/2026).")
            : t("label.bill_import_dates_read_dmy", "Dates were read day first (31/12/2026).")}{" "}
          {t(
            "label.bill_import_dates_unproven",
            "Nothing in the file proved which way round they are — check a few below, and change it on the previous step if they are wrong.",
          )}
        </Alert>
      )}
      {open && !preview.hasAmountDue && (
        <Alert tone="warning">
          {t(
            "label.bill_import_no_amount_due",
            "This file has no amount-due column, so every bill is treated as unpaid for its full total. Import only a file of unpaid bills this way.",
          )}
        </Alert>
      )}
      {preview.newSuppliers.length > 0 && (
        <Alert tone="info">
          {t(
            "label.bill_import_new_suppliers",
            "New suppliers will be created: {{names}}. A supplier is matched by its exact name.",
            { names: namesList(preview.newSuppliers), interpolation: { escapeValue: false } },
          )}
        </Alert>
      )}
      {preview.problems.length > 0 && (
        <div className="mb-3">
          <h3 className="h6">{t("label.bill_import_problems", "Rows that will not be imported")}</h3>
          <ul className="small text-danger mb-0">
            {preview.problems.slice(0, problemsShown).map((problem, index) => (
              <li key={index}>{problem}</li>
            ))}
          </ul>
        </div>
      )}
      <div className="table-responsive">
        <table className="table table-sm align-middle" aria-label={t("label.bills", "Bills")}>
          <thead>
            <tr>
              <th>{t("label.supplier", "Supplier")}</th>
              <th>{t("label.bill_number", "Bill number")}</th>
              <th>{t("label.date", "Date")}</th>
              <th className="text-end">{t("label.total", "Total")}</th>
              {open && <th className="text-end">{t("label.amount_due", "Amount due")}</th>}
              <th>{t("label.status", "Status")}</th>
            </tr>
          </thead>
          <tbody>
            {preview.bills.map((bill, index) => (
              <tr key={index}>
                <td>
                  {bill.supplier}
                  {bill.supplierIsNew && (
                    <Badge tone="info" className="ms-2">
                      {t("label.new", "New")}
                    </Badge>
                  )}
                </td>
                <td>{bill.billNumber}</td>
                <td>{formatDate(bill.date)}</td>
                <td className="text-end">{formatNumber(bill.total)}</td>
                {open && <td className="text-end">{formatNumber(bill.amountToImport)}</td>}
                <td>
                  <StatusBadge status={billImportStatusBadges[bill.status]} />
                  {bill.warnings.map((warning, warningIndex) => (
                    <div key={warningIndex} className="small text-warning-emphasis">
                      {warning}
                    </div>
                  ))}
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      {preview.listed < preview.billCount && (
        <p className="small text-body-secondary">
          {t(
            "label.bill_import_listed",
            "Showing the first {{listed}} of {{total}} bills; the counts above cover them all.",
            { listed: preview.listed, total: preview.billCount },
          )}
        </p>
      )}
      <StepFooter
        start={
          <Button variant="secondary" onClick={onBack}>
            {t("label.import_change_matching", "Change column matching")}
          </Button>
        }
        end={
          <Button disabled={count === 0 || working} onClick={onImport}>
            {t("label.bill_import_import", "Import {{count}} bill(s)", { count })}
          </Button>
        }
      />
    </>
  );
}
