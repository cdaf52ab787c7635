import { Link } from "@tanstack/react-router";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { formatDateTime } from "../../foundation/format/dateFormat";
import { formatNumber } from "../../foundation/format/numberFormat";
import { posPaymentMethodLabel } from "../../shared/paymentMethods/paymentMethods";
import { KpiStrip } from "../../foundation/ui/reportBlocks/KpiStrip";
import { DailyChartCard } from "./DailyChartCard";
import { moneyOrDash, rowsAt, textOf, toNumber, type ReportAnswer } from "../model/answerPaths";
import { ReportTableCard, type ReportColumn } from "../scheme/ReportTableCard";
import { cashDifferenceTone, overShortClass, returnsTone } from "./operationsFigures";

/** The figure columns that registers and cashiers share. */
export function figureColumns(t: (key: string, text: string) => string): ReportColumn<ReportAnswer>[] {
  return [
    {
      key: "receipts",
      label: t("label.receipts", "Receipts"),
      numeric: true,
      render: (row) => formatNumber(row.receipts, 0),
    },
    {
      key: "sales",
      label: t("label.sales", "Sales"),
      numeric: true,
      render: (row) => moneyOrDash(row.sales),
    },
    {
      key: "returns",
      label: t("label.returns", "Returns"),
      numeric: true,
      render: (row) =>
        toNumber(row.returnCount) > 0 ? <span className="text-danger">{moneyOrDash(row.returns)}</span> : "—",
    },
    {
      key: "net",
      label: t("label.net", "Net"),
      numeric: true,
      render: (row) => <strong>{moneyOrDash(row.net)}</strong>,
    },
  ];
}

/** A product's name, linked to the product when the row has its id. */
export function ProductCell({ row }: { row: ReportAnswer }): ReactNode {
  const id = textOf(row.productId);
  const name = textOf(row.name) ?? "—";
  return id === null ? (
    name
  ) : (
    <Link to="/product/view/$id" params={{ id }}>
      {name}
    </Link>
  );
}

/** What the tills took in the period: totals, per day, per method, register and cashier, items, shifts. */
export function TillSalesReport({ answer }: { answer: ReportAnswer }) {
  const { t } = useTranslation();
  const tiles = (answer.tiles ?? {}) as Record<string, number | string | null | undefined>;
  const dailyTitle = t("label.net_takings_per_day", "Net takings per day");
  return (
    <div className="d-grid gap-3">
      <KpiStrip
        title={t("label.point_of_sale", "Point of sale")}
        items={[
          { key: "net", label: t("label.net_takings", "Net takings"), money: tiles.net, tone: "success" },
          { key: "sales", label: t("label.sales", "Sales"), money: tiles.sales },
          {
            key: "returns",
            label: t("label.returns", "Returns"),
            money: tiles.returns,
            tone: returnsTone(tiles.returns),
          },
          { key: "receipts", label: t("label.receipts", "Receipts"), value: tiles.receipts, tone: "info" },
          {
            key: "averageReceipt",
            label: t("label.average_receipt", "Average receipt"),
            money: tiles.averageReceipt,
          },
          {
            key: "cashDifference",
            label: t("label.cash_over_short", "Cash over / short"),
            money: tiles.cashDifference,
            tone: cashDifferenceTone(tiles.cashDifference),
          },
        ]}
      />
      <DailyChartCard answer={answer} title={dailyTitle} color="rgba(54, 162, 235, 0.8)" />
      <div className="row g-3">
        <div className="col-12 col-lg-5">
          <ReportTableCard
            title={t("label.by_payment_method", "By payment method")}
            rows={rowsAt(answer, "byPaymentMethod")}
            rowKey={(row, index) => String(row.method ?? index)}
            columns={[
              {
                key: "method",
                label: t("label.method", "Method"),
                render: (row) => posPaymentMethodLabel(String(row.method ?? "")),
              },
              {
                key: "amount",
                label: t("label.amount", "Amount"),
                numeric: true,
                render: (row) => moneyOrDash(row.amount),
              },
            ]}
          />
        </div>
        <div className="col-12 col-lg-7">
          <ReportTableCard
            title={t("label.by_register", "By register")}
            rows={rowsAt(answer, "byRegister")}
            rowKey={(row, index) => String(row.registerId ?? index)}
            columns={[
              {
                key: "name",
                label: t("label.register", "Register"),
                render: (row) => textOf(row.name) ?? "—",
              },
              ...figureColumns(t),
            ]}
          />
        </div>
        <div className="col-12 col-lg-6">
          <ReportTableCard
            title={t("label.by_cashier", "By cashier")}
            rows={rowsAt(answer, "byCashier")}
            rowKey={(row, index) => String(row.cashierId ?? `none-${index}`)}
            columns={[
              {
                key: "name",
                label: t("label.cashier", "Cashier"),
                render: (row) => textOf(row.name) ?? <em>{t("label.no_cashier", "No cashier")}</em>,
              },
              ...figureColumns(t),
            ]}
          />
        </div>
        <div className="col-12 col-lg-6">
          <ReportTableCard
            title={t("label.top_10_items", "Top 10 items")}
            rows={rowsAt(answer, "topSellers")}
            rowKey={(row, index) => `${String(row.productId ?? row.name)}-${index}`}
            columns={[
              { key: "name", label: t("label.item", "Item"), render: (row) => <ProductCell row={row} /> },
              {
                key: "quantity",
                label: t("label.quantity", "Quantity"),
                numeric: true,
                render: (row) => formatNumber(row.quantity, 0),
              },
              {
                key: "gross",
                label: t("label.revenue", "Revenue"),
                numeric: true,
                render: (row) => moneyOrDash(row.gross),
              },
            ]}
          />
        </div>
      </div>
      <ReportTableCard
        title={t("label.shifts", "Shifts")}
        rows={rowsAt(answer, "shifts")}
        rowKey={(row, index) => String(row.id ?? index)}
        scrollClass="qv-scroll-360"
        columns={[
          {
            key: "register",
            label: t("label.register", "Register"),
            render: (row) => textOf(row.register) ?? "—",
          },
          {
            key: "openedOn",
            label: t("label.opened", "Opened"),
            render: (row) => formatDateTime(textOf(row.openedOn)) || "—",
          },
          {
            key: "closedOn",
            label: t("label.closed", "Closed"),
            render: (row) =>
              textOf(row.closedOn) === null ? (
                <span className="badge text-bg-info">{t("label.open", "Open")}</span>
              ) : (
                formatDateTime(String(row.closedOn))
              ),
          },
          {
            key: "openedBy",
            label: t("label.opened_by", "Opened by"),
            render: (row) => textOf(row.openedBy) ?? "—",
          },
          {
            key: "expectedCash",
            label: t("label.expected_cash", "Expected cash"),
            numeric: true,
            render: (row) => moneyOrDash(row.expectedCash),
          },
          {
            key: "countedCash",
            label: t("label.counted", "Counted"),
            numeric: true,
            render: (row) => moneyOrDash(row.countedCash),
          },
          {
            key: "difference",
            label: t("label.over_short", "Over / short"),
            numeric: true,
            render: (row) => (
              <span className={overShortClass(row.difference)}>{moneyOrDash(row.difference)}</span>
            ),
          },
        ]}
      />
    </div>
  );
}
