import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { PlainLink } from "../../foundation/navigation/PlainLink";
import { useUserSettings } from "../../foundation/preferences/useUserSettings";
import { formatDate } from "../../foundation/format/dateFormat";
import { DataTable } from "../../foundation/table/DataTable";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import type { ListSearch } from "../../foundation/table/listSearchSchema";
import { Alert } from "../../foundation/ui/Badge";
import { BulkSelectionBar } from "../../foundation/ui/BulkSelectionBar";
import { saveBlob } from "../../foundation/ui/downloadFile";
import type { RowAction } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useSharedRowMenu } from "../../foundation/ui/useSharedRowMenu";
import {
  fetchProductExport,
  productsQuery,
  useBulkDeleteProducts,
  useDeleteProduct,
  useRestoreProduct,
  type ProductListRow,
  type ProductPermissions,
} from "../api/products";
import { listNumberCell, unitCell } from "./productForm";
import { ProductTotalsCard } from "./ProductTotalsCard";
import { useListPage } from "../../foundation/table/useListPage";
import { productListDefaults, productListParams } from "./productListStart";
import { useConfirm, useConfirmMoveToBin } from "../../foundation/ui/ConfirmProvider";

type Row = TableRow & ProductListRow;

export type ProductListPageProps = { search: ListSearch };

const documentActions = [
  { key: "invoice", label: "Create invoice", labelKey: "label.create_invoice", permission: "canInvoice" },
  { key: "quote", label: "Create quote", labelKey: "label.create_quote", permission: "canQuote" },
  { key: "packingNote", label: "Packing note", labelKey: "label.packing_note", permission: "canPackingNote" },
  {
    key: "orderConfirmation",
    label: "Order confirmation",
    labelKey: "label.order_confirmation",
    permission: "canOrderConfirmation",
  },
  { key: "creditNote", label: "Credit note", labelKey: "label.credit_note", permission: "canCreditNote" },
  {
    key: "purchaseOrder",
    label: "Purchase order",
    labelKey: "label.purchase_order",
    permission: "canPurchaseOrder",
  },
] as const satisfies ReadonlyArray<{
  key: string;
  label: string;
  labelKey: string;
  permission: keyof ProductPermissions;
}>;

/** The product list at /product. */
export function ProductListPage({ search }: ProductListPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const confirmMoveToBin = useConfirmMoveToBin();
  const settings = useUserSettings();
  const page = useListPage(search, productListDefaults(settings));
  const params = productListParams(search, settings);
  const list = useQuery(productsQuery(params));
  const remove = useDeleteProduct();
  const restore = useRestoreProduct();
  const bulkDelete = useBulkDeleteProducts();
  const [selected, setSelected] = useState<Array<string | number>>([]);
  const [showTotals, setShowTotals] = useState(false);
  const [exporting, setExporting] = useState(false);
  const permissions = list.data?.permissions;
  const rows = (list.data?.rows ?? []) as Row[];
  const unnamed = t("label.unnamed", "(unnamed)");

  const deleteOne = async (row: Row) => {
    if (!(await confirmMoveToBin(t("label.delete_product", "Delete product"), row.name))) return;
    remove.mutate(row.id, {
      onSuccess: () =>
        flash.success("product_delete_success", "Product delete successful.", undefined, {
          action: {
            label: t("label.undo", "Undo"),
            onClick: () =>
              restore.mutate(row.id, {
                onSuccess: () => flash.success("product_restored", "Product restored."),
                onError: (error) => flash.toast.error(error.message || "Could not restore the product."),
              }),
          },
        }),
      onError: (error) =>
        flash.toast.error(error.message || "Could not delete the product. Please try again."),
    });
  };

  const deleteSelected = async () => {
    const count = selected.length;
    const confirmed = await confirm({
      title: t("label.delete_selected_products", "Delete selected products"),
      tone: "danger",
      confirmLabel: (
        <>
          {t("label.delete_prefix", "Delete ")}
          {count}
          {t("label.products_suffix", " product(s)")}
        </>
      ),
      body: (
        <>
          {t("label.move", "Move ")}
          <strong>{count}</strong>
          {t("label.selected_products_to_recycle_bin", " selected product(s) to the recycle bin?")}
        </>
      ),
    });
    if (!confirmed) return;
    bulkDelete.mutate(selected, {
      onSuccess: () => {
        flash.success("products_deleted_count", "{{count}} products deleted", { count });
        setSelected([]);
      },
      onError: (error) =>
        flash.toast.error(error.message || "Could not delete the selected products. Please try again."),
    });
  };

  const exportList = async () => {
    setExporting(true);
    try {
      saveBlob(
        await fetchProductExport({ search: params.search, sort: params.sort, direction: params.direction }),
        "products.csv",
      );
    } catch (error) {
      flash.toast.error(error instanceof Error ? error.message : "The export could not be made.");
    } finally {
      setExporting(false);
    }
  };

  const rowActions = (row: Row): RowAction[] => [
    {
      key: "dashboard",
      label: t("label.dashboard", "Dashboard"),
      icon: "fa-gauge",
      hidden: !permissions?.canView,
      to: "/product/view/$id",
      params: { id: String(row.id) },
    },
    {
      key: "edit",
      label: t("label.edit", "Edit"),
      icon: "fa-pen",
      hidden: !permissions?.canModify,
      to: "/product/edit/$id",
      params: { id: String(row.id) },
    },
    ...documentActions.map((action, index) => ({
      key: action.key,
      label: t(action.labelKey, action.label),
      icon: "fa-file-lines",
      divider: index === 0,
      hidden: !permissions?.[action.permission],
      to: "/documents/$type/create",
      params: { type: action.key },
      search: { from: "product", relatedId: String(row.id) },
    })),
    {
      key: "duplicate",
      label: t("label.duplicate", "Duplicate"),
      icon: "fa-copy",
      hidden: !permissions?.canCreate,
      to: "/product/create",
      search: { from: String(row.id) },
    },
    {
      key: "delete",
      label: t("label.delete", "Delete"),
      icon: "fa-trash",
      danger: true,
      hidden: !permissions?.canDelete,
      onClick: () => void deleteOne(row),
    },
  ];

  // The permissions are the list's, so the first row tells whether any row has a menu.
  const firstRow = rows.at(0);
  const rowMenu = useSharedRowMenu<Row>({
    menu: rowActions,
    hasMenu: firstRow !== undefined && rowActions(firstRow).some((action) => !action.hidden),
  });

  const selectedSet = new Set(selected);
  const columns: DataTableColumn<Row>[] = [
    ...(permissions?.canDelete
      ? [
          {
            key: "select",
            labelText: t("label.select", "Select"),
            label: (
              <BulkSelectionBar
                pageIds={rows.map((row) => row.id)}
                selectedIds={selected}
                onChange={setSelected}
                actions={[
                  {
                    key: "bulk-delete",
                    label: t("label.delete_count", {
                      defaultValue: "Delete {{count}}",
                      count: selected.length,
                    }),
                    icon: "fa-trash",
                    danger: true,
                    disabled: selected.length === 0,
                    onClick: () => void deleteSelected(),
                  },
                ]}
              />
            ),
            render: (row: Row) => (
              <input
                type="checkbox"
                className="form-check-input"
                aria-label={row.name || unnamed}
                checked={selectedSet.has(row.id)}
                onChange={() =>
                  setSelected(
                    selectedSet.has(row.id) ? selected.filter((id) => id !== row.id) : [...selected, row.id],
                  )
                }
              />
            ),
          },
        ]
      : []),
    {
      key: "productNumber",
      label: "#",
      sortable: true,
      filter: { type: "text" },
      render: (row) => row.productNumber ?? "—",
    },
    {
      key: "name",
      label: t("label.name", "Name"),
      sortable: true,
      filter: { type: "text" },
      render: (row) => (
        <PlainLink href={`/product/view/${encodeURIComponent(String(row.id))}`}>
          {row.name || unnamed}
        </PlainLink>
      ),
      csvValue: (row) => row.name ?? "",
    },
    {
      key: "articleCode",
      label: t("label.code", "Code"),
      sortable: true,
      render: (row) => row.articleCode ?? "—",
    },
    {
      key: "unitName",
      label: t("label.unit", "Unit"),
      sortable: true,
      render: (row) => unitCell(row.unitName, row.unitQuantity),
    },
    {
      key: "categoryName",
      label: t("label.category", "Category"),
      filter: {
        type: "enum",
        field: "categoryId",
        options: (list.data?.categories ?? []).map((category) => ({
          value: category.id,
          label: category.name,
        })),
      },
      render: (row) => row.categoryName ?? "—",
    },
    {
      key: "salePrice",
      label: t("label.sale", "Sale"),
      sortable: true,
      filter: { type: "number" },
      cellClassName: "text-end",
      render: (row) => listNumberCell(row.salePrice, row.salePriceDecimals),
    },
    {
      key: "purchasePrice",
      label: t("label.purchase", "Purchase"),
      sortable: true,
      filter: { type: "number" },
      cellClassName: "text-end",
      render: (row) => listNumberCell(row.purchasePrice, row.purchasePriceDecimals),
    },
    {
      key: "stockQuantity",
      label: t("label.stock", "Stock"),
      sortable: true,
      cellClassName: "text-end",
      render: (row) =>
        row.isStockItem ? (
          <PlainLink href={`/product/view/${encodeURIComponent(String(row.id))}?tab=stock`}>
            {listNumberCell(row.stockQuantity, 0)}
          </PlainLink>
        ) : (
          listNumberCell(row.stockQuantity, 0)
        ),
    },
    {
      key: "createdOn",
      label: t("label.created", "Created"),
      sortable: true,
      filter: { type: "date" },
      render: (row) => formatDate(row.createdOn) || "—",
    },
    {
      key: "actions",
      label: t("label.actions", "Actions"),
      render: rowMenu.cell,
    },
  ];

  return (
    <div className="container-fluid py-3">
      <div className="d-flex align-items-center gap-2 mb-3">
        <h1 className="h4 mb-0 me-auto">{t("label.products", "Products")}</h1>
        <Link className="btn btn-sm btn-soft" to="/import/$type" params={{ type: "product" }}>
          {t("label.import", "Import")}
        </Link>
        <button
          type="button"
          className="btn btn-sm btn-soft"
          disabled={exporting}
          onClick={() => void exportList()}
        >
          {exporting ? <span className="spinner-border spinner-border-sm me-1" aria-hidden="true" /> : null}
          {t("label.export", "Export")}
        </button>
        {permissions?.canCreate ? (
          <Link className="btn btn-sm btn-primary" to="/product/create">
            {t("label.new_product", "+ New product")}
          </Link>
        ) : null}
      </div>
      {list.isError ? <Alert tone="error">{list.error.message}</Alert> : null}
      {showTotals ? (
        <ProductTotalsCard
          overall={list.data?.overallTotals}
          page={list.data?.pageTotals}
          rowCount={rows.length}
        />
      ) : null}
      <DataTable<Row>
        columns={columns}
        rows={rows}
        {...page.table(list)}
        pageKey="products"
        exportFilename="products"
        emptyMessage={t("label.no_products_match", "No products match your search.")}
        emptyState={
          search.search !== "" || (search.filters ?? "") !== ""
            ? undefined
            : {
                icon: <i className="fas fa-shopping-cart fs-1" aria-hidden="true" />,
                title: t("label.no_products_yet", "No products yet"),
                description: t(
                  "label.products_empty_help",
                  "Add the products and services you sell so you can add them to documents in a click.",
                ),
                action: permissions?.canCreate ? (
                  <Link className="btn btn-primary" to="/product/create">
                    {t("label.new_product", "+ New product")}
                  </Link>
                ) : undefined,
              }
        }
        toolbarEnd={
          <button
            type="button"
            className="btn btn-sm btn-soft"
            onClick={() => setShowTotals((shown) => !shown)}
          >
            {showTotals ? "▲" : "▼"}
            {t("label.totals_toggle", " Totals")}
          </button>
        }
      />
      {rowMenu.menu}
    </div>
  );
}
