import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { DocumentStatusBadge } from "../../shared/documents/DocumentStatusBadge";
import { documentStatusCodes } from "../../shared/documents/documentStatus";
import { BarChart } from "../../foundation/ui/reportBlocks/BarChart";
import { StackedBarChart } from "../../foundation/ui/reportBlocks/StackedBarChart";
import { Card } from "../../foundation/ui/Card";
import { productDashboardQuery, type Period } from "../api/productView";
import { signedQuantity, tileText } from "./productViewModel";

export type DashboardChartsProps = { productId: string; isStockItem: boolean };

const tileTones = [
  ["revenue", "primary"],
  ["cost", "warning"],
  ["profit", "success"],
  ["salePrice", "info"],
  ["customers", "secondary"],
  ["priceLists", "secondary"],
] as const;

function Skeleton() {
  return (
    <div aria-busy="true">
      {[0, 1, 2].map((line) => (
        <div key={line} className="placeholder-glow">
          <span className="placeholder col-12" />
        </div>
      ))}
    </div>
  );
}

type SectionCardProps = { title: string; isPending: boolean; error: Error | null; children: ReactNode };

function SectionCard({ title, isPending, error, children }: SectionCardProps) {
  return (
    <Card title={title}>
      {isPending ? (
        <Skeleton />
      ) : error !== null ? (
        <p className="text-danger mb-0">{error.message}</p>
      ) : (
        children
      )}
    </Card>
  );
}

/** The product's figures for a period: tiles, monthly chart, customers, invoices and stock movements. */
export function DashboardCharts({ productId, isStockItem }: DashboardChartsProps) {
  const { t } = useTranslation();
  const [period, setPeriod] = useState<Period>({});
  const sales = useQuery(productDashboardQuery(productId, "sales", period));
  const customers = useQuery(productDashboardQuery(productId, "customers", period));
  const invoices = useQuery(productDashboardQuery(productId, "invoices", period));
  const stock = useQuery({ ...productDashboardQuery(productId, "stock", period), enabled: isStockItem });
  const known = new Set(documentStatusCodes().map((row) => row.code));
  const chart = sales.data?.salesCostProfitChart;
  const byCustomer = customers.data?.revenueByCustomerChart;
  return (
    <div className="d-grid gap-3">
      <div className="d-flex align-items-center gap-2 flex-wrap">
        <span>{t("label.period", "Period")}</span>
        <input
          type="date"
          className="form-control form-control-sm w-auto"
          aria-label={t("label.from", "From")}
          value={period.from ?? ""}
          onChange={(event) => setPeriod({ ...period, from: event.target.value || undefined })}
        />
        <input
          type="date"
          className="form-control form-control-sm w-auto"
          aria-label={t("label.to", "To")}
          value={period.to ?? ""}
          onChange={(event) => setPeriod({ ...period, to: event.target.value || undefined })}
        />
        {period.from || period.to ? (
          <button type="button" className="btn btn-sm btn-link" onClick={() => setPeriod({})}>
            {t("label.reset", "Reset")}
          </button>
        ) : (
          <span className="text-muted">{`(${t("label.this_year", "This year")})`}</span>
        )}
      </div>
      <SectionCard title={t("label.figures", "Figures")} isPending={sales.isPending} error={sales.error}>
        <div className="row g-2">
          {tileTones.map(([key, tone]) => {
            const tile = sales.data?.tiles?.[key];
            return (
              <div key={key} className="col-6 col-xl-4">
                <div className={`border rounded p-2 border-${tone}`}>
                  <div className="small text-muted">{tile?.label ?? key}</div>
                  <div className={`fw-semibold text-${tone}`}>{tileText(tile)}</div>
                </div>
              </div>
            );
          })}
        </div>
      </SectionCard>
      <SectionCard
        title={t("label.sales_cost_profit_by_month", "Sales, cost & profit by month")}
        isPending={sales.isPending}
        error={sales.error}
      >
        <StackedBarChart
          labels={chart?.labels ?? []}
          datasets={[
            {
              label: t("label.revenue", "Revenue"),
              data: chart?.revenue ?? [],
              backgroundColor: "rgba(54, 162, 235, 0.8)",
            },
            {
              label: t("label.cost", "Cost"),
              data: chart?.cost ?? [],
              backgroundColor: "rgba(255, 159, 64, 0.8)",
            },
            {
              label: t("label.profit", "Profit"),
              data: chart?.profit ?? [],
              backgroundColor: "rgba(75, 192, 192, 0.8)",
            },
          ]}
        />
      </SectionCard>
      <SectionCard
        title={t("label.revenue_by_customer", "Revenue by customer")}
        isPending={customers.isPending}
        error={customers.error}
      >
        {byCustomer && byCustomer.labels.length > 0 ? (
          <BarChart
            labels={byCustomer.labels}
            values={byCustomer.data}
            label={t("label.revenue", "Revenue")}
          />
        ) : (
          <p className="text-muted mb-0">{t("label.no_revenue_for_period", "No revenue for this period.")}</p>
        )}
      </SectionCard>
      <SectionCard
        title={t("label.recent_invoices", "Recent invoices")}
        isPending={invoices.isPending}
        error={invoices.error}
      >
        {(invoices.data?.topDocuments ?? []).length === 0 ? (
          <p className="text-muted mb-0">
            {t("label.no_invoices_for_product", "No invoices for this product.")}
          </p>
        ) : (
          <table className="table table-sm mb-0">
            <thead>
              <tr>
                <th>{t("label.number", "Number")}</th>
                <th>{t("label.account", "Account")}</th>
                <th>{t("label.date", "Date")}</th>
                <th className="text-end">{t("label.total", "Total")}</th>
                <th>{t("label.status", "Status")}</th>
              </tr>
            </thead>
            <tbody>
              {(invoices.data?.topDocuments ?? []).map((row) => (
                <tr key={row.id}>
                  <td>{row.documentNumber ?? "—"}</td>
                  <td>
                    {row.accountId !== null && row.accountId !== undefined ? (
                      <Link to="/account/view/$id" params={{ id: String(row.accountId) }}>
                        {row.accountName ?? String(row.accountId)}
                      </Link>
                    ) : (
                      (row.accountName ?? "—")
                    )}
                  </td>
                  <td>{row.createdOn ?? "—"}</td>
                  <td className="text-end">{tileText({ amount: row.amountTotal })}</td>
                  <td>
                    {row.documentStatus !== null &&
                    row.documentStatus !== undefined &&
                    !known.has(row.documentStatus) ? (
                      <span className="text-muted">{row.documentStatus}</span>
                    ) : (
                      <DocumentStatusBadge status={row.documentStatus} />
                    )}
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </SectionCard>
      {isStockItem ? (
        <SectionCard
          title={t("label.recent_stock_mutations", "Recent stock mutations")}
          isPending={stock.isPending}
          error={stock.error}
        >
          {(stock.data?.recentStockMutations ?? []).length === 0 ? (
            <p className="text-muted mb-0">{t("label.no_stock_mutations", "No stock mutations.")}</p>
          ) : (
            <ul className="list-unstyled mb-0 small">
              {(stock.data?.recentStockMutations ?? []).map((row) => (
                <li key={row.id} className="d-flex gap-2">
                  <span className={row.quantity < 0 ? "text-danger" : "text-success"}>
                    {signedQuantity(row.quantity)}
                  </span>
                  <span className="flex-grow-1">{row.description ?? ""}</span>
                  <span className="text-muted">{row.dateMutation ?? ""}</span>
                </li>
              ))}
            </ul>
          )}
        </SectionCard>
      ) : null}
    </div>
  );
}
