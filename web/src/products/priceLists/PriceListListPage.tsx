import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { DataTable } from "../../foundation/table/DataTable";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import type { ListSearch } from "../../foundation/table/listSearchSchema";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { priceListsQuery, useDeletePriceList, type PriceListRow } from "../api/priceLists";
import { DuplicatePriceListDialog } from "./DuplicatePriceListDialog";
import { dateRangeCell, discountCell } from "./priceListCells";
import { useListPage } from "../../foundation/table/useListPage";

type Row = TableRow & PriceListRow;

export type PriceListListPageProps = { search: ListSearch };

/** The price lists at /product/price-lists. */
export function PriceListListPage({ search }: PriceListListPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const [duplicating, setDuplicating] = useState<Row | null>(null);
  const page = useListPage(search, { sort: "priceListOrder" });
  const params = {
    page: search.page,
    pageSize: search.pageSize,
    sort: page.sort,
    direction: page.direction,
    search: search.search,
  };
  const list = useQuery(priceListsQuery(params));
  const remove = useDeletePriceList();
  const canCreate = list.data?.canCreate ?? false;

  const deleteOne = async (row: Row) => {
    const confirmed = await confirm({
      title: t("label.delete_price_list", "Delete price list"),
      tone: "danger",
      confirmLabel: t("label.delete", "Delete"),
      body: (
        <>
          {t("label.delete_price_list_prefix", "Delete price list ")}
          <strong>{row.name ?? ""}</strong>
          {t("label.cannot_be_undone_suffix", "? This cannot be undone.")}
        </>
      ),
    });
    if (!confirmed) return;
    remove.mutate(row.id, {
      onSuccess: () => flash.success("price_list_delete_success", "Price list deleted."),
      onError: (error) => flash.toast.error(error.message || "Could not delete the price list."),
    });
  };

  const columns: DataTableColumn<Row>[] = [
    {
      key: "priceListOrder",
      label: "#",
      sortable: true,
      render: (row) => (row.priceListOrder === null ? "—" : String(row.priceListOrder)),
    },
    {
      key: "name",
      label: t("label.name", "Name"),
      sortable: true,
      render: (row) => (
        <span className="d-inline-flex gap-1 align-items-center">
          {row.name ?? ""}
          {row.isDefault ? <Badge tone="primary">{t("label.default", "default")}</Badge> : null}
          {row.showAlways ? <Badge tone="info">{t("label.always_shown", "always shown")}</Badge> : null}
        </span>
      ),
    },
    {
      key: "currency",
      label: t("label.currency", "Currency"),
      sortable: true,
      render: (row) => row.currency ?? "",
    },
    {
      key: "discount",
      label: t("label.discount", "Discount"),
      render: (row) => discountCell(row.discount, row.discountType, t("label.fixed_suffix", "(fixed)")),
    },
    {
      key: "isActive",
      label: t("label.status", "Status"),
      sortable: true,
      render: (row) =>
        row.isActive ? (
          <Badge tone="success">{t("label.active_badge", "active")}</Badge>
        ) : (
          <Badge>{t("label.inactive_badge", "inactive")}</Badge>
        ),
    },
    {
      key: "dateRange",
      label: t("label.date_range", "Date range"),
      render: (row) => dateRangeCell(row.dateStart, row.dateEnd, formatDate),
    },
    {
      key: "actions",
      label: t("label.actions", "Actions"),
      render: (row) => (
        <span className="d-inline-flex align-items-center gap-2">
          {canCreate ? (
            <button type="button" className="btn btn-link btn-sm p-0" onClick={() => setDuplicating(row)}>
              {t("label.duplicate", "Duplicate")}
            </button>
          ) : null}
          <RowActionsMenu
            actions={[
              {
                key: "prices",
                label: t("label.prices", "Prices"),
                icon: "fa-tags",
                to: "/product/price-lists/$id/prices",
                params: { id: String(row.id) },
              },
              {
                key: "edit",
                label: t("label.edit", "Edit"),
                icon: "fa-pen",
                inline: true,
                to: "/product/price-lists/$id/edit",
                params: { id: String(row.id) },
              },
              {
                key: "delete",
                label: t("label.delete", "Delete"),
                icon: "fa-trash",
                danger: true,
                hidden: !list.data?.canDelete,
                onClick: () => void deleteOne(row),
              },
            ]}
          />
        </span>
      ),
    },
  ];
  return (
    <div className="container-fluid py-3">
      <div className="d-flex align-items-center mb-3">
        <h1 className="h4 mb-0 me-auto">{t("label.price_lists", "Price lists")}</h1>
        {canCreate ? (
          <Link className="btn btn-sm btn-primary" to="/product/price-lists/create">
            {t("label.new_price_list_button", "+ New price list")}
          </Link>
        ) : null}
      </div>
      {list.isError ? <Alert tone="error">{list.error.message}</Alert> : null}
      <DataTable<Row>
        columns={columns}
        rows={(list.data?.rows ?? []) as Row[]}
        {...page.table(list)}
        pageKey="price-lists"
        emptyMessage={t("label.no_price_lists_found", "No price lists found.")}
        emptyState={
          search.search !== ""
            ? undefined
            : {
                icon: <i className="fas fa-list-ol fs-1" aria-hidden="true" />,
                title: t("label.no_price_lists_yet", "No price lists yet"),
                description: t(
                  "label.price_lists_empty_help",
                  "A price list gives a customer or period its own prices, leaving the default product price alone.",
                ),
                action: (
                  <Link className="btn btn-primary" to="/product/price-lists/create">
                    {t("label.new_price_list", "New price list")}
                  </Link>
                ),
              }
        }
      />
      <p className="text-muted small mt-2">
        {t("label.price_lists_note", "Edit a price list to manage per-product prices within it.")}
      </p>
      {duplicating ? (
        <DuplicatePriceListDialog
          listId={String(duplicating.id)}
          sourceName={duplicating.name ?? ""}
          onClose={() => setDuplicating(null)}
        />
      ) : null}
    </div>
  );
}
