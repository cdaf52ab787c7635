import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatMoney } from "../../foundation/format/numberFormat";
import { Button } from "../../foundation/ui/Button";
import { Input } from "../../foundation/ui/Input";
import { accountSummaryQuery, type DashboardPeriod, type DocumentStatValue } from "../api/accountOverview";
import { AccountSideBlock } from "./AccountSideBlock";
import { SectionState } from "./SectionState";

export type AccountDashboardProps = { accountId: string; isCustomer: boolean; isSupplier: boolean };

/** The account's figures: a period, what is open now, and each side's tiles and charts. */
export function AccountDashboard({ accountId, isCustomer, isSupplier }: AccountDashboardProps) {
  const { t } = useTranslation();
  const [period, setPeriod] = useState<DashboardPeriod>({ from: "", to: "" });
  const summary = useQuery(accountSummaryQuery(accountId));
  const periodSet = period.from !== "" || period.to !== "";

  const cell = (label: string, stat: DocumentStatValue, tone: "warning" | "danger") =>
    stat === null ? null : (
      <div className="col" key={label}>
        <div className="small text-muted">{label}</div>
        <div className={`fw-semibold${stat.numberOfDocuments > 0 ? ` text-${tone}` : ""}`}>
          {formatMoney(stat.amount)}
        </div>
        <div className="small text-muted">
          {t("label.count_documents", { count: stat.numberOfDocuments, defaultValue: "{{count}} documents" })}
        </div>
      </div>
    );
  const figures = summary.data;
  const hideSummary = figures !== undefined && figures.receivable === null && figures.payable === null;

  return (
    <div className="d-flex flex-column gap-3">
      <div className="d-flex flex-wrap align-items-center gap-2">
        <span className="fw-medium">{t("label.period", "Period")}</span>
        <Input
          type="date"
          aria-label={t("label.from", "From")}
          className="w-auto"
          value={period.from}
          onChange={(event) => setPeriod((current) => ({ ...current, from: event.target.value }))}
        />
        <Input
          type="date"
          aria-label={t("label.to", "To")}
          className="w-auto"
          value={period.to}
          onChange={(event) => setPeriod((current) => ({ ...current, to: event.target.value }))}
        />
        {periodSet ? (
          <Button variant="ghost" size="sm" onClick={() => setPeriod({ from: "", to: "" })}>
            {t("label.reset", "Reset")}
          </Button>
        ) : (
          <span className="text-muted small">{t("label.this_year_brackets", "(This year)")}</span>
        )}
      </div>
      {!hideSummary && (
        <div className="card" data-testid="account-summary">
          <div className="card-body">
            <SectionState query={summary}>
              {(data) => (
                <div className="row row-cols-2 row-cols-md-4 g-2">
                  {cell(t("label.open_invoices", "Open invoices"), data.receivable, "warning")}
                  {cell(t("label.overdue_invoices", "Overdue invoices"), data.receivableOverdue, "danger")}
                  {cell(t("label.open_purchases", "Open purchases"), data.payable, "warning")}
                  {cell(t("label.overdue_purchases", "Overdue purchases"), data.payableOverdue, "danger")}
                </div>
              )}
            </SectionState>
          </div>
        </div>
      )}
      {!isCustomer && !isSupplier && (
        <p className="text-muted mb-0">
          {t("label.account_neither_role", "This account is neither a customer nor a supplier.")}
        </p>
      )}
      {isCustomer && <AccountSideBlock accountId={accountId} side="customer" period={period} />}
      {isSupplier && <AccountSideBlock accountId={accountId} side="supplier" period={period} />}
    </div>
  );
}
