import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { getJson } from "../../foundation/api/json";
import { DateField } from "../../foundation/format/DateField";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { Alert } from "../../foundation/ui/Badge";
import { salesTaxLiabilitySchema } from "./usReportSchemas";
import { appliedPeriod, localeAmount, rateText } from "./usReportModel";

type Period = { from?: string; to?: string };

/** Taxable sales, exempt sales and tax collected per tax code for a period. */
export function SalesTaxLiabilityPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.sales_tax_liability", "Sales tax liability"));
  // The period is the page's own; the first request names none and the service picks it.
  const [period, setPeriod] = useState<Period>({});
  const [typed, setTyped] = useState<{ from: string | null; to: string | null }>({ from: null, to: null });
  const report = useQuery({
    queryKey: ["sales-tax-liability", period.from ?? null, period.to ?? null],
    queryFn: () => {
      const query = new URLSearchParams(period as Record<string, string>).toString();
      return getJson(
        `/api/v1/report/sales-tax-liability${query ? `?${query}` : ""}`,
        salesTaxLiabilitySchema,
      );
    },
  });
  const data = report.data;
  const apply = () => {
    const next = appliedPeriod(typed, data);
    if (next.from === period.from && next.to === period.to) void report.refetch();
    else setPeriod(next);
  };

  return (
    <div className="report-page d-grid gap-3">
      <p className="text-muted mb-0">
        {t(
          "paragraph.sales_tax_liability_intro",
          "Taxable sales, exempt sales and tax collected per tax code — the figures your state filing asks for. Finalized documents only, by document date; credit notes subtract.",
        )}
      </p>
      <form
        className="d-flex flex-wrap align-items-end gap-2"
        onSubmit={(event) => {
          event.preventDefault();
          apply();
        }}
      >
        <div>
          <label className="form-label small mb-1" htmlFor="liability-from">
            {t("label.from", "From")}
          </label>
          <DateField
            id="liability-from"
            size="sm"
            value={typed.from ?? data?.from ?? null}
            onChange={(value) => setTyped((previous) => ({ ...previous, from: value }))}
          />
        </div>
        <div>
          <label className="form-label small mb-1" htmlFor="liability-to">
            {t("label.to", "To")}
          </label>
          <DateField
            id="liability-to"
            size="sm"
            value={typed.to ?? data?.to ?? null}
            onChange={(value) => setTyped((previous) => ({ ...previous, to: value }))}
          />
        </div>
        <button type="submit" className="btn btn-primary btn-sm">
          {t("label.apply", "Apply")}
        </button>
      </form>
      {report.error !== null ? (
        <Alert tone="error">{report.error.message}</Alert>
      ) : data === undefined ? (
        <p className="text-muted">{t("label.loading", "Loading…")}</p>
      ) : (
        <div className="card">
          <div className="table-responsive">
            <table className="table table-sm align-middle mb-0">
              <thead>
                <tr>
                  <th scope="col">{t("label.code", "Code")}</th>
                  <th scope="col">{t("label.description", "Description")}</th>
                  <th scope="col" className="text-end">
                    {t("label.rate", "Rate")}
                  </th>
                  <th scope="col" className="text-end">
                    {t("label.taxable_sales", "Taxable sales")}
                  </th>
                  <th scope="col" className="text-end">
                    {t("label.exempt_sales", "Exempt / 0% sales")}
                  </th>
                  <th scope="col" className="text-end">
                    {t("label.tax_collected", "Tax collected")}
                  </th>
                </tr>
              </thead>
              <tbody>
                {data.rows.length === 0 ? (
                  <tr>
                    <td colSpan={6} className="text-muted text-center py-4">
                      {t(
                        "paragraph.sales_tax_liability_empty",
                        "No finalized sales documents in this period. Figures appear here once invoices are finalized.",
                      )}
                    </td>
                  </tr>
                ) : (
                  data.rows.map((row) => (
                    <tr key={row.taxCode}>
                      <td className="font-monospace">{row.taxCode}</td>
                      <td>{row.description}</td>
                      <td className="text-end qv-tabular">{rateText(row.rate)}</td>
                      <td className="text-end qv-tabular">{localeAmount(row.taxableSales)}</td>
                      <td className="text-end qv-tabular">{localeAmount(row.exemptSales)}</td>
                      <td className="text-end qv-tabular fw-bold">{localeAmount(row.taxCollected)}</td>
                    </tr>
                  ))
                )}
              </tbody>
              {data.rows.length > 0 && (
                <tfoot>
                  <tr className="fw-semibold">
                    <td colSpan={3}>{t("label.total", "Total")}</td>
                    <td className="text-end qv-tabular">{localeAmount(data.totals.taxableSales)}</td>
                    <td className="text-end qv-tabular">{localeAmount(data.totals.exemptSales)}</td>
                    <td className="text-end qv-tabular">{localeAmount(data.totals.taxCollected)}</td>
                  </tr>
                </tfoot>
              )}
            </table>
          </div>
        </div>
      )}
    </div>
  );
}
