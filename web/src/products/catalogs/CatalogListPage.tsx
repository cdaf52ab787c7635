import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { DataTable } from "../../foundation/table/DataTable";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import type { ListSearch } from "../../foundation/table/listSearchSchema";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { catalogsQuery, useDeleteCatalog, type CatalogRow } from "../api/catalogs";
import { useListPage } from "../../foundation/table/useListPage";

type Row = TableRow & CatalogRow;

export type CatalogListPageProps = { search: ListSearch };

/** The product catalogs at /product/catalogs. */
export function CatalogListPage({ search }: CatalogListPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const page = useListPage(search, { sort: "createdOn", direction: "desc" });
  const params = {
    page: search.page,
    pageSize: search.pageSize,
    sort: page.sort,
    direction: page.direction,
    search: search.search,
  };
  const list = useQuery(catalogsQuery(params));
  const remove = useDeleteCatalog();
  const deleteOne = async (row: Row) => {
    const confirmed = await confirm({
      title: t("label.delete_catalog", "Delete catalog"),
      tone: "danger",
      confirmLabel: t("label.delete", "Delete"),
      body: (
        <>
          {t("label.delete_catalog_prefix", "Delete catalog ")}
          <strong>{row.name ?? ""}</strong>
          {t("label.cannot_be_undone_suffix", "? This cannot be undone.")}
        </>
      ),
    });
    if (!confirmed) return;
    remove.mutate(row.id, {
      onSuccess: () => flash.success("product_catalog_delete_success", "Catalog deleted."),
      onError: (error) => flash.toast.error(error.message || "Could not delete the catalog."),
    });
  };
  const columns: DataTableColumn<Row>[] = [
    {
      key: "name",
      label: t("label.name", "Name"),
      sortable: true,
      render: (row) => (
        <Link to="/product/catalogs/$id/edit" params={{ id: String(row.id) }}>
          {row.name ?? "—"}
        </Link>
      ),
    },
    {
      key: "description",
      label: t("label.description", "Description"),
      render: (row) => row.description ?? "—",
    },
    {
      key: "productCount",
      label: t("label.products", "Products"),
      render: (row) => <Badge>{row.productCount}</Badge>,
    },
    {
      key: "createdOn",
      label: t("label.created", "Created"),
      sortable: true,
      render: (row) => row.createdOn ?? "—",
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
              to: "/product/catalogs/$id/edit",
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
      ),
    },
  ];
  return (
    <div className="container-fluid py-3">
      <div className="d-flex align-items-center mb-3">
        <h1 className="h4 mb-0 me-auto">{t("label.catalogs", "Catalogs")}</h1>
        {list.data?.canCreate ? (
          <Link className="btn btn-sm btn-primary" to="/product/catalogs/create">
            {t("label.new_catalog", "+ New catalog")}
          </Link>
        ) : null}
      </div>
      {list.isError ? <Alert tone="error">{list.error.message}</Alert> : null}
      <DataTable<Row>
        columns={columns}
        rows={(list.data?.rows ?? []) as Row[]}
        {...page.table(list)}
        pageKey="product-catalogs"
        emptyMessage={t("label.no_catalogs_found", "No catalogs found.")}
        emptyState={
          search.search !== ""
            ? undefined
            : {
                icon: <i className="fas fa-book fs-1" aria-hidden="true" />,
                title: t("label.no_catalogs_yet", "No catalogs yet"),
                description: t(
                  "label.catalogs_empty_help",
                  "A catalog is a named selection of products you can send or publish as a set, without changing the products themselves.",
                ),
                action: (
                  <Link className="btn btn-primary" to="/product/catalogs/create">
                    {t("label.new_catalog_plain", "New catalog")}
                  </Link>
                ),
              }
        }
      />
    </div>
  );
}
