import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { htmlToText } from "../../foundation/safety/htmlToText";
import { DataTable } from "../../foundation/table/DataTable";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import type { ListSearch } from "../../foundation/table/listSearchSchema";
import { SearchScopePicker } from "../../foundation/table/SearchScopePicker";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { groupsQuery, useDeleteGroup, type GroupRow } from "../api/productGroups";
import { subtotalCell } from "./groupCells";
import { useListPage } from "../../foundation/table/useListPage";
import { useConfirmMoveToBin } from "../../foundation/ui/ConfirmProvider";

type Row = TableRow & GroupRow;

export type GroupListPageProps = { search: ListSearch };

const documentActions = [
  { type: "invoice", key: "label.create_invoice", label: "Create invoice" },
  { type: "quote", key: "label.create_quote", label: "Create quote" },
  { type: "orderConfirmation", key: "label.order_confirmation", label: "Order confirmation" },
  { type: "packingNote", key: "label.packing_note", label: "Packing note" },
  { type: "creditNote", key: "label.credit_note", label: "Credit note" },
  { type: "purchaseOrder", key: "label.purchase_order", label: "Purchase order" },
] as const;

/** The product groups (kits) at /product-group. */
export function GroupListPage({ search }: GroupListPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirmMoveToBin = useConfirmMoveToBin();
  const page = useListPage(search, { sort: "name", scopes: ["nameCode"] });
  const { scope } = page;
  const params = {
    page: search.page,
    pageSize: search.pageSize,
    sort: page.sort,
    direction: page.direction,
    search: search.search,
    searchField: scope.scopedFields.length > 0 ? scope.scopedFields.join(",") : undefined,
    filters: search.filters,
  };
  const list = useQuery(groupsQuery(params));
  const remove = useDeleteGroup();
  const unnamed = t("label.unnamed", "(unnamed)");

  const deleteOne = async (row: Row) => {
    if (!(await confirmMoveToBin(t("label.delete_product_group", "Delete product group"), row.name))) return;
    remove.mutate(row.id, {
      onSuccess: () => flash.success("group_delete_successfully", "Product group moved to the recycle bin."),
      onError: (error) => flash.toast.error(error.message || "Could not delete the product group."),
    });
  };

  const columns: DataTableColumn<Row>[] = [
    {
      key: "articleCode",
      label: t("label.code", "Code"),
      sortable: true,
      filter: { type: "text" },
      render: (row) => row.articleCode ?? "",
    },
    {
      key: "name",
      label: t("label.name", "Name"),
      sortable: true,
      filter: { type: "text" },
      render: (row) => (
        <Link to="/product-group/edit/$id" params={{ id: String(row.id) }}>
          {row.name || unnamed}
        </Link>
      ),
    },
    {
      key: "description",
      label: t("label.description", "Description"),
      filter: { type: "text" },
      render: (row) => htmlToText(row.description).trim(),
    },
    {
      key: "amountSubtotal",
      label: t("label.subtotal", "Subtotal"),
      filter: { type: "number" },
      cellClassName: "text-end",
      render: (row) => subtotalCell(row.amountSubtotal),
    },
    {
      key: "flags",
      label: t("label.flags", "Flags"),
      render: (row) => (
        <span className="d-inline-flex gap-1">
          {row.useMargin ? <Badge tone="info">{t("label.margin", "margin")}</Badge> : null}
          {row.isImploded ? <Badge>{t("label.imploded", "imploded")}</Badge> : null}
        </span>
      ),
    },
    {
      key: "createdOn",
      label: t("label.created", "Created"),
      sortable: true,
      filter: { type: "date" },
      render: (row) => formatDate(row.createdOn),
    },
    {
      key: "actions",
      label: t("label.actions", "Actions"),
      render: (row) => (
        <RowActionsMenu
          actions={[
            {
              key: "edit",
              label: t("label.edit", "Edit"),
              icon: "fa-pen",
              inline: true,
              to: "/product-group/edit/$id",
              params: { id: String(row.id) },
            },
            ...documentActions.map((action, index) => ({
              key: action.type,
              label: t(action.key, action.label),
              icon: "fa-file-lines",
              divider: index === 0,
              to: "/documents/$type/create",
              params: { type: action.type },
              search: { from: "productGroup", relatedId: String(row.id) },
            })),
            {
              key: "delete",
              label: t("label.delete", "Delete"),
              icon: "fa-trash",
              danger: true,
              divider: true,
              onClick: () => void deleteOne(row),
            },
          ]}
        />
      ),
    },
  ];
  return (
    <div className="container-fluid py-3">
      <div className="d-flex align-items-center mb-3">
        <h1 className="h4 mb-0 me-auto">{t("label.product_groups", "Product groups")}</h1>
        <Link className="btn btn-sm btn-primary" to="/product-group/create">
          {t("label.new_group", "+ New group")}
        </Link>
      </div>
      {list.isError ? <Alert tone="error">{list.error.message}</Alert> : null}
      <DataTable<Row>
        columns={columns}
        rows={(list.data?.rows ?? []) as Row[]}
        {...page.table(list)}
        pageKey="product-groups"
        searchAddon={
          <SearchScopePicker
            fields={[
              { value: "nameCode", label: t("label.name_and_code", "Name & code") },
              { value: "name", label: t("label.name", "Name") },
              { value: "articleCode", label: t("label.code", "Code") },
              { value: "description", label: t("label.description", "Description") },
            ]}
            selected={scope.selected}
            onToggle={scope.toggle}
          />
        }
        emptyMessage={t("label.no_product_groups_found", "No product groups found.")}
        emptyState={
          search.search !== ""
            ? undefined
            : {
                icon: <i className="fas fa-object-group fs-1" aria-hidden="true" />,
                title: t("label.no_product_groups_yet", "No product groups yet"),
                description: t(
                  "label.product_groups_empty_help",
                  "Groups let you apply shared pricing and ledger settings to related products in one place.",
                ),
                action: (
                  <Link className="btn btn-primary" to="/product-group/create">
                    {t("label.new_product_group", "New product group")}
                  </Link>
                ),
              }
        }
      />
    </div>
  );
}
