import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { Sensitive } from "../../foundation/ui/Avatar";
import { toNumber, valueAt } from "../model/answerPaths";
import { readBuckets } from "../model/dashboardModel";
import { AgingBar } from "./AgingBar";
import { dashboardAmount } from "./DashboardSection";

/** Bank and cash, what falls due in 30 days and the receipts not yet matched. */
export function CashContent({ cash, currency }: { cash: unknown; currency: string }) {
  const { t } = useTranslation();
  const dueCount = toNumber(valueAt(cash, "dueIn30Days.count"));
  const receiptCount = toNumber(valueAt(cash, "unmatchedReceipts.count"));
  const tile = (label: string, amount: unknown, caption: string, captionClass = "text-muted") => (
    <div className="dashboard-tile">
      <div className="small text-uppercase text-muted">{label}</div>
      <Sensitive className={`fw-bold fs-5 d-block${toNumber(amount) < 0 ? " text-danger" : ""}`}>
        {dashboardAmount(currency, amount)}
      </Sensitive>
      <div className={`small ${captionClass}`}>{caption}</div>
    </div>
  );
  return (
    <>
      <div className="dashboard-tiles mb-3">
        {tile(
          t("label.bank_and_cash", "Bank & cash"),
          valueAt(cash, "bankAndCash"),
          t("label.as_of_today", "As of today"),
        )}
        {tile(
          t("label.due_in_30_days", "Due in 30 days"),
          valueAt(cash, "dueIn30Days.amount"),
          t("label.invoice_count", {
            count: dueCount,
            defaultValue_one: "1 invoice",
            defaultValue_other: "{{count}} invoices",
          }),
        )}
        {tile(
          t("label.unmatched_receipts", "Unmatched receipts"),
          valueAt(cash, "unmatchedReceipts.amount"),
          t("label.receipt_count", {
            count: receiptCount,
            defaultValue_one: "1 receipt",
            defaultValue_other: "{{count}} receipts",
          }),
          receiptCount > 0 ? "text-danger" : "text-muted",
        )}
      </div>
      <AgingBar
        buckets={readBuckets(valueAt(cash, "unmatchedReceipts.buckets"))}
        currency={currency}
        title={t("label.unmatched_receipts_by_age", "Unmatched receipts by age")}
        palette={["success", "orange", "danger"]}
      />
      {receiptCount > 0 && (
        <Link to="/finance/unidentified-receipts" className="small d-inline-block mt-2">
          {t("label.match_receipts", "Match receipts →")}
        </Link>
      )}
    </>
  );
}
