import { useTranslation } from "react-i18next";
import type { ProductTotals } from "../api/products";

export type ProductTotalsCardProps = {
  overall: ProductTotals | null | undefined;
  page: ProductTotals | null | undefined;
  rowCount: number;
};

const shown = (value: string | number | null | undefined) =>
  value === null || value === undefined || value === "" ? "—" : String(value);

type TotalsTableProps = { title: string; totals: ProductTotals | null | undefined };

function TotalsTable({ title, totals }: TotalsTableProps) {
  const { t } = useTranslation();
  const rows = [
    { key: "total", label: t("label.total", "Total"), figures: totals?.totals },
    { key: "avg", label: t("label.avg", "Avg"), figures: totals?.averages },
  ];
  return (
    <div className="col-12 col-lg-6">
      <h3 className="h6">{title}</h3>
      <table className="table table-sm mb-0">
        <thead>
          <tr>
            <th />
            <th className="text-end">{t("label.buy", "Buy")}</th>
            <th className="text-end">{t("label.sell", "Sell")}</th>
            <th className="text-end">{t("label.stock", "Stock")}</th>
            <th className="text-end">{t("label.gross_profit", "Gross profit")}</th>
            <th className="text-end">{t("label.gross_margin", "Gross margin")}</th>
            <th className="text-end">{t("label.markup", "Markup")}</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={row.key}>
              <th scope="row">{row.label}</th>
              <td className="text-end">{shown(row.figures?.buy_price)}</td>
              <td className="text-end">{shown(row.figures?.sell_price)}</td>
              <td className="text-end">{shown(row.figures?.stock)}</td>
              {row.key === "total" ? (
                <>
                  <td className="text-end">{shown(totals?.marge.gross_profit)}</td>
                  <td className="text-end">{`${shown(totals?.marge.gross_margin)}%`}</td>
                  <td className="text-end">{`${shown(totals?.marge.markup)}%`}</td>
                </>
              ) : (
                <td colSpan={3} />
              )}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}

/** The list's totals and averages, over all products and over the page. */
export function ProductTotalsCard({ overall, page, rowCount }: ProductTotalsCardProps) {
  const { t } = useTranslation();
  return (
    <div className="card mb-3">
      <div className="card-body row g-3">
        <TotalsTable title={t("label.overall_all_products", "Overall (all products)")} totals={overall} />
        <TotalsTable
          title={`${t("label.this_page", "This page (")}${String(rowCount)}${t("label.products_close", " products)")}`}
          totals={page}
        />
      </div>
    </div>
  );
}
