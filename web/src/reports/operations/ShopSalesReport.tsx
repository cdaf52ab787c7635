import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { KpiStrip } from "../../foundation/ui/reportBlocks/KpiStrip";
import { DailyChartCard } from "./DailyChartCard";
import { moneyOrDash, rowsAt, textOf, type ReportAnswer } from "../model/answerPaths";
import { ReportTableCard } from "../scheme/ReportTableCard";
import { ProductCell } from "./TillSalesReport";

/** What the web shops sold in the period: totals, per day, per store, product and country. */
export function ShopSalesReport({ answer }: { answer: ReportAnswer }) {
  const { t } = useTranslation();
  const tiles = (answer.tiles ?? {}) as Record<string, number | string | null | undefined>;
  const dailyTitle = t("label.revenue_per_day", "Revenue per day");
  return (
    <div className="d-grid gap-3">
      <KpiStrip
        title={t("label.webshop_sales", "Webshop sales")}
        items={[
          { key: "revenue", label: t("label.revenue", "Revenue"), money: tiles.revenue, tone: "success" },
          { key: "orders", label: t("label.orders", "Orders"), value: tiles.orders, tone: "info" },
          {
            key: "averageOrder",
            label: t("label.average_order", "Average order"),
            money: tiles.averageOrder,
          },
          {
            key: "customers",
            label: t("label.customers", "Customers"),
            value: tiles.customers,
            tone: "info",
          },
          { key: "tax", label: t("label.tax", "Tax"), money: tiles.tax },
        ]}
      />
      <DailyChartCard answer={answer} title={dailyTitle} label={t("label.revenue", "Revenue")} />
      <ReportTableCard
        title={t("label.by_store", "By store")}
        rows={rowsAt(answer, "byStore")}
        rowKey={(row, index) => String(row.storeId ?? index)}
        columns={[
          {
            key: "name",
            label: t("label.store", "Store"),
            render: (row) => {
              const name = textOf(row.name) ?? "—";
              const storeId = textOf(row.storeId);
              return storeId === null ? (
                name
              ) : (
                <Link to="/shop/stores/$storeId/orders" params={{ storeId }}>
                  {name}
                </Link>
              );
            },
          },
          {
            key: "orders",
            label: t("label.orders", "Orders"),
            numeric: true,
            render: (row) => formatNumber(row.orders, 0),
          },
          {
            key: "customers",
            label: t("label.customers", "Customers"),
            numeric: true,
            render: (row) => formatNumber(row.customers, 0),
          },
          {
            key: "averageOrder",
            label: t("label.average_order", "Average order"),
            numeric: true,
            render: (row) => moneyOrDash(row.averageOrder),
          },
          {
            key: "revenue",
            label: t("label.revenue", "Revenue"),
            numeric: true,
            render: (row) => <strong>{moneyOrDash(row.revenue)}</strong>,
          },
        ]}
      />
      <div className="row g-3">
        <div className="col-12 col-lg-7">
          <ReportTableCard
            title={t("label.top_10_products", "Top 10 products")}
            rows={rowsAt(answer, "topSellers")}
            rowKey={(row, index) => `${String(row.productId ?? row.name)}-${index}`}
            columns={[
              {
                key: "name",
                label: t("label.product", "Product"),
                render: (row) => <ProductCell row={row} />,
              },
              {
                key: "quantity",
                label: t("label.quantity", "Quantity"),
                numeric: true,
                render: (row) => formatNumber(row.quantity, 0),
              },
              {
                key: "revenue",
                label: t("label.revenue", "Revenue"),
                numeric: true,
                render: (row) => moneyOrDash(row.revenue),
              },
            ]}
          />
        </div>
        <div className="col-12 col-lg-5">
          <ReportTableCard
            title={t("label.by_country", "By country")}
            rows={rowsAt(answer, "byCountry")}
            rowKey={(row, index) => String(row.countryCode ?? index)}
            columns={[
              {
                key: "countryCode",
                label: t("label.country", "Country"),
                render: (row) => textOf(row.countryCode) ?? "—",
              },
              {
                key: "orders",
                label: t("label.orders", "Orders"),
                numeric: true,
                render: (row) => formatNumber(row.orders, 0),
              },
              {
                key: "revenue",
                label: t("label.revenue", "Revenue"),
                numeric: true,
                render: (row) => moneyOrDash(row.revenue),
              },
            ]}
          />
        </div>
      </div>
    </div>
  );
}
