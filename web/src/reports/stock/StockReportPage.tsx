import { useQuery } from "@tanstack/react-query";
import { useNavigate, useSearch } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { humanizeKey } from "../../foundation/format/humanizeKey";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { DateField } from "../../foundation/format/DateField";
import { formatDate } from "../../foundation/format/dateFormat";
import { DataTable } from "../../foundation/table/DataTable";
import type { DataTableColumn, ListParams } from "../../foundation/table/columnTypes";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Tabs } from "../../foundation/ui/Tabs";
import { Tooltip } from "../../foundation/ui/Tooltip";
import { ReportExportButton } from "../../foundation/ui/reportBlocks/ReportExportButton";
import {
  stockQueries,
  type StockBalanceFilters,
  type StockBalanceRow,
  type StockMovementRow,
  type StockReorderRow,
} from "../api/stock";
import { reportExportPaths } from "../scheme/reportExportPaths";
import {
  amountText,
  initialStockLists,
  movementQuantity,
  nextStockList,
  quantityText,
  type StockListState,
  type StockTab,
} from "./stockModel";

type StockSearch = {
  tab?: StockTab;
  fromDate?: string;
  toDate?: string;
  warehouseId?: string | number;
  categoryId?: string | number;
};

// A chosen id goes into the address as the number it is.
const keyOf = (value: string) => (value === "" ? undefined : /^\d+$/.test(value) ? Number(value) : value);
const keyText = (value: string | number | undefined) => (value === undefined ? undefined : String(value));

const mono = (value: string | null) => <span className="font-monospace">{value ?? "—"}</span>;
const numeric = "text-end qv-tabular";

/** The stock report: the period's balance, what to reorder now and every movement, each a list of its own. */
export function StockReportPage() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const search = useSearch({ from: "/report/stock" });
  const tab: StockTab = search.tab ?? "balance";
  const [lists, setLists] = useState(initialStockLists);
  const filters: StockBalanceFilters = {
    fromDate: search.fromDate,
    toDate: search.toDate,
    warehouseId: keyText(search.warehouseId),
    categoryId: keyText(search.categoryId),
  };

  const balance = useQuery(stockQueries.balance(lists.balance, filters, tab === "balance"));
  const options = useQuery(stockQueries.options(tab === "balance"));
  const reorder = useQuery(stockQueries.reorder(lists.reorder, tab === "reorder"));
  const movements = useQuery(stockQueries.movements(lists.movements, tab === "movements"));
  const failure = balance.error ?? reorder.error ?? movements.error;

  const writeSearch = (change: Partial<StockSearch>) =>
    void navigate({
      to: ".",
      search: (previous: Record<string, unknown>) => ({ ...previous, ...change }),
    });
  const changeList = (key: StockTab) => (params: ListParams) =>
    setLists((previous) => ({ ...previous, [key]: nextStockList(previous[key], params) }));
  const changeFilter = (change: Partial<StockSearch>) => {
    setLists((previous) => ({ ...previous, balance: { ...previous.balance, page: 1 } }));
    writeSearch(change);
  };
  const table = (state: StockListState, total: number | undefined, fetching: boolean) => ({
    pagination: { page: state.page, pageSize: state.pageSize, total: total ?? 0 },
    sortState: { sort: state.sort, direction: state.direction },
    search: state.search,
    isLoading: fetching,
  });

  const reorderTotal = reorder.data?.pagination.total;
  const tabs = [
    {
      key: "balance",
      label: t("label.balance", "Balance"),
      icon: <i className="fas fa-boxes-stacked me-1" aria-hidden="true" />,
    },
    {
      key: "reorder",
      label: t("label.to_reorder", "To reorder"),
      icon: <i className="fas fa-cart-plus me-1" aria-hidden="true" />,
      badge: reorderTotal,
      badgeTone: "warning" as const,
    },
    {
      key: "movements",
      label: t("label.movements", "Movements"),
      icon: <i className="fas fa-right-left me-1" aria-hidden="true" />,
    },
  ];

  const balanceColumns: DataTableColumn<StockBalanceRow>[] = [
    {
      key: "productNumber",
      label: t("label.product_number", "Product #"),
      sortable: true,
      render: (row) => mono(row.productNumber),
    },
    {
      key: "productName",
      label: t("label.name", "Name"),
      sortable: true,
      render: (row) => row.productName ?? "—",
    },
    {
      key: "warehouseName",
      label: t("label.warehouse", "Warehouse"),
      sortable: true,
      render: (row) =>
        row.warehouseId === null ? (
          <em>{t("label.no_warehouse", "No warehouse")}</em>
        ) : (
          <>
            <span className="font-monospace me-1">{row.warehouseCode}</span>
            {row.warehouseName}
          </>
        ),
      csvValue: (row) =>
        row.warehouseId === null ? "" : `${row.warehouseCode ?? ""} ${row.warehouseName ?? ""}`.trim(),
    },
    ...(
      [
        ["openingQuantity", "label.opening", "Opening"],
        ["inQuantity", "label.in", "In"],
        ["outQuantity", "label.out", "Out"],
      ] as const
    ).map(([key, i18n, text]) => ({
      key,
      label: t(i18n, text),
      sortable: true,
      cellClassName: numeric,
      headerClassName: "text-end",
      render: (row: StockBalanceRow) => quantityText(row[key]),
    })),
    {
      key: "balanceQuantity",
      label: t("label.balance", "Balance"),
      sortable: true,
      cellClassName: `${numeric} fw-bold`,
      headerClassName: "text-end",
      render: (row) => quantityText(row.balanceQuantity),
    },
    {
      key: "reservedQuantity",
      label: t("label.reserved", "Reserved"),
      cellClassName: numeric,
      headerClassName: "text-end",
      render: (row) => quantityText(row.reservedQuantity),
    },
    {
      key: "valuationRate",
      label: t("label.avg_cost", "Avg. cost"),
      cellClassName: numeric,
      headerClassName: "text-end",
      render: (row) => amountText(row.valuationRate),
    },
    {
      key: "balanceValue",
      label: t("label.value", "Value"),
      sortable: true,
      cellClassName: `${numeric} fw-bold`,
      headerClassName: "text-end",
      render: (row) => (
        <>
          {amountText(row.balanceValue)}
          {row.valuePartial && (
            <Tooltip
              label={t(
                "paragraph.stock_value_partial",
                "Some movements of this product were never valued (it had no cost yet), so this is less than it is worth.",
              )}
            >
              <span tabIndex={0} className="ms-1">
                <Badge tone="warning">{t("label.partial", "partial")}</Badge>
              </span>
            </Tooltip>
          )}
        </>
      ),
    },
  ];

  const reorderColumns: DataTableColumn<StockReorderRow>[] = [
    {
      key: "productNumber",
      label: t("label.product_number", "Product #"),
      render: (row) => mono(row.productNumber),
    },
    { key: "name", label: t("label.name", "Name"), sortable: true, render: (row) => row.name ?? "—" },
    {
      key: "product.stockQuantity",
      label: t("label.stock_qty", "Stock qty"),
      sortable: true,
      cellClassName: numeric,
      headerClassName: "text-end",
      render: (row) => quantityText(row.stockQuantity),
      csvValue: (row) => String(row.stockQuantity ?? ""),
    },
    {
      key: "stockMinimalQuantity",
      label: t("label.min_qty", "Min qty"),
      cellClassName: numeric,
      headerClassName: "text-end",
      render: (row) => quantityText(row.stockMinimalQuantity),
    },
    {
      key: "salePrice",
      label: t("label.sale_price", "Sale price"),
      cellClassName: numeric,
      headerClassName: "text-end",
      render: (row) => row.salePrice || "—",
    },
    {
      key: "product.purchasePrice",
      label: t("label.purchase_price", "Purchase price"),
      sortable: true,
      cellClassName: numeric,
      headerClassName: "text-end",
      render: (row) => row.purchasePrice || "—",
      csvValue: (row) => row.purchasePrice ?? "",
    },
    {
      key: "status",
      label: t("label.status", "Status"),
      render: (row) =>
        row.status === "out" ? (
          <Badge tone="error">{t("label.out", "Out")}</Badge>
        ) : (
          <Badge tone="warning">{t("label.low", "Low")}</Badge>
        ),
      csvValue: (row) => (row.status === "out" ? "Out" : "Low"),
    },
  ];

  const movementColumns: DataTableColumn<StockMovementRow>[] = [
    {
      key: "date",
      label: t("label.date", "Date"),
      sortable: true,
      render: (row) => (row.date ? formatDate(row.date) : "—"),
    },
    {
      key: "productNumber",
      label: t("label.product_number", "Product #"),
      render: (row) => mono(row.productNumber),
    },
    {
      key: "productName",
      label: t("label.name", "Name"),
      sortable: true,
      render: (row) => row.productName ?? "—",
    },
    { key: "module", label: t("label.source", "Source"), render: (row) => humanizeKey(row.module) },
    {
      key: "quantity",
      label: t("label.quantity", "Quantity"),
      sortable: true,
      cellClassName: numeric,
      headerClassName: "text-end",
      render: (row) => {
        const shown = movementQuantity(row.quantity);
        return (
          <span className={shown.tone === "success" ? "text-success" : "text-danger"}>{shown.text}</span>
        );
      },
    },
    {
      key: "stockAfter",
      label: t("label.stock_after", "Stock after"),
      cellClassName: numeric,
      headerClassName: "text-end",
      render: (row) => quantityText(row.stockAfter),
    },
  ];

  const period = balance.data;
  const totals = period?.totals ?? {};
  const totalCell: Partial<Record<string, number | null | undefined>> = {
    openingQuantity: totals.openingQuantity,
    inQuantity: totals.inQuantity,
    outQuantity: totals.outQuantity,
    balanceQuantity: totals.balanceQuantity,
  };

  return (
    <div className="report-page d-grid gap-3">
      {failure && <Alert tone="error">{failure.message}</Alert>}
      <Tabs
        idPrefix="stock"
        items={tabs}
        active={tab}
        onChange={(key) => writeSearch({ tab: key as StockTab })}
      />
      <div id="stock-panel" role="tabpanel" aria-labelledby={`stock-tab-${tab}`}>
        {tab === "balance" && (
          <div className="d-grid gap-2">
            <div className="row g-2 align-items-end">
              <div className="col-6 col-md-3">
                <label className="form-label small mb-1" htmlFor="stock-from">
                  {t("label.from", "From")}
                </label>
                <DateField
                  id="stock-from"
                  size="sm"
                  value={search.fromDate ?? null}
                  onChange={(value) => changeFilter({ fromDate: value ?? undefined })}
                />
              </div>
              <div className="col-6 col-md-3">
                <label className="form-label small mb-1" htmlFor="stock-to">
                  {t("label.to", "To")}
                </label>
                <DateField
                  id="stock-to"
                  size="sm"
                  value={search.toDate ?? null}
                  onChange={(value) => changeFilter({ toDate: value ?? undefined })}
                />
              </div>
              <div className="col-6 col-md-3">
                <label className="form-label small mb-1" htmlFor="stock-warehouse">
                  {t("label.warehouse", "Warehouse")}
                </label>
                <NativeSelect
                  id="stock-warehouse"
                  className="form-select-sm"
                  value={filters.warehouseId ?? ""}
                  placeholder={t("label.all_warehouses", "All warehouses")}
                  options={options.data?.warehouses ?? []}
                  onChange={(value) => changeFilter({ warehouseId: keyOf(value) })}
                />
              </div>
              <div className="col-6 col-md-3">
                <label className="form-label small mb-1" htmlFor="stock-category">
                  {t("label.category", "Category")}
                </label>
                <NativeSelect
                  id="stock-category"
                  className="form-select-sm"
                  value={filters.categoryId ?? ""}
                  placeholder={t("label.all_categories", "All categories")}
                  options={options.data?.categories ?? []}
                  onChange={(value) => changeFilter({ categoryId: keyOf(value) })}
                />
              </div>
            </div>
            {period && (
              <p className="small text-muted mb-0" data-testid="stock-period">
                {formatDate(period.fromDate ?? "")} → {formatDate(period.toDate ?? "")}
                {!period.reservedShown &&
                  ` · ${t(
                    "paragraph.stock_reserved_closed",
                    "Reserved is blank because this period has closed — reservations describe what is held right now, and nothing records what was held on a past date.",
                  )}`}
              </p>
            )}
            <DataTable
              columns={balanceColumns}
              rows={balance.data?.rows ?? []}
              {...table(lists.balance, balance.data?.pagination.total, balance.isFetching)}
              onParamsChange={changeList("balance")}
              pageKey="stock-balance"
              emptyMessage={t(
                "label.stock_balance_empty",
                "No stock moved in this period, and nothing was on hand before it.",
              )}
              renderTotals={(_rows, visibleKeys) =>
                visibleKeys.map((key) => (
                  <td
                    key={key}
                    className={key === "productNumber" ? "fw-semibold" : `${numeric} fw-semibold`}
                  >
                    {key === "productNumber"
                      ? t("label.total_all_rows", "Total (all rows)")
                      : key === "balanceValue"
                        ? amountText(totals.balanceValue)
                        : key in totalCell
                          ? quantityText(totalCell[key])
                          : ""}
                  </td>
                ))
              }
            />
          </div>
        )}
        {tab === "reorder" && (
          <div className="d-grid gap-2">
            <div className="d-flex flex-wrap align-items-center justify-content-between gap-2">
              <p className="small text-muted mb-0">
                {t(
                  "paragraph.stock_reorder_note",
                  "As it stands now — this list ignores the Balance tab’s dates, and includes stocked products that have never moved.",
                )}
              </p>
              <div className="d-flex align-items-center gap-2">
                <span className="small text-muted">{t("label.all_product_stock", "All product stock:")}</span>
                <ReportExportButton reportPath={reportExportPaths.productStock} />
              </div>
            </div>
            <DataTable
              columns={reorderColumns}
              rows={reorder.data?.products ?? []}
              {...table(lists.reorder, reorderTotal, reorder.isFetching)}
              onParamsChange={changeList("reorder")}
              pageKey="stock-reorder"
              emptyMessage={t("label.stock_reorder_no_match", "No products match this search.")}
              emptyState={
                lists.reorder.search === ""
                  ? {
                      icon: <i className="fas fa-circle-check fs-1" aria-hidden="true" />,
                      title: t("label.nothing_to_reorder", "Nothing needs reordering"),
                      description: t(
                        "paragraph.nothing_to_reorder",
                        "Nothing needs reordering — every stocked product is above its reorder point.",
                      ),
                    }
                  : undefined
              }
            />
          </div>
        )}
        {tab === "movements" && (
          <div className="d-grid gap-2">
            <div className="d-flex flex-wrap align-items-center justify-content-between gap-2">
              <p className="small text-muted mb-0">
                {t(
                  "paragraph.stock_movements_note",
                  "Every movement the Balance tab adds up — newest first.",
                )}
              </p>
              <div className="d-flex align-items-center gap-2">
                <span className="small text-muted">{t("label.export_colon", "Export:")}</span>
                <ReportExportButton reportPath={reportExportPaths.stockMutations} />
              </div>
            </div>
            <DataTable
              columns={movementColumns}
              rows={movements.data?.rows ?? []}
              {...table(lists.movements, movements.data?.pagination.total, movements.isFetching)}
              onParamsChange={changeList("movements")}
              pageKey="stock-movements"
              emptyMessage={t("label.stock_movements_empty", "No stock movements found.")}
            />
          </div>
        )}
      </div>
    </div>
  );
}
