import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { DataTable } from "../../foundation/table/DataTable";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import type { ListSearch } from "../../foundation/table/listSearchSchema";
import { SearchScopePicker } from "../../foundation/table/SearchScopePicker";
import { Alert } from "../../foundation/ui/Badge";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { categoriesQuery, useDeleteCategory, type CategoryRow } from "../api/categories";
import { NewCategoryModal } from "./NewCategoryModal";
import { useListPage } from "../../foundation/table/useListPage";
import { useConfirmMoveToBin } from "../../foundation/ui/ConfirmProvider";

type Row = TableRow & CategoryRow;

export type CategoryListPageProps = { search: ListSearch & { create?: boolean } };

/** The product categories at /product-category. */
export function CategoryListPage({ search }: CategoryListPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirmMoveToBin = useConfirmMoveToBin();
  const page = useListPage(search, { sort: "name", scopes: ["nameDescription"] });
  const { update, scope } = page;
  const params = {
    page: search.page,
    pageSize: search.pageSize,
    sort: page.sort,
    direction: page.direction,
    search: search.search,
    searchField: scope.scopedFields.length > 0 ? scope.scopedFields.join(",") : undefined,
    filters: search.filters,
  };
  const list = useQuery(categoriesQuery(params));
  const remove = useDeleteCategory();
  const unnamed = t("label.unnamed", "(unnamed)");

  const deleteOne = async (row: Row) => {
    if (!(await confirmMoveToBin(t("label.delete_category", "Delete category"), row.name))) return;
    remove.mutate(row.id, {
      onSuccess: () => flash.success("product_category_delete_success", "Category moved to the recycle bin."),
      onError: (error) => flash.toast.error(error.message || "Could not delete the category."),
    });
  };

  const columns: DataTableColumn<Row>[] = [
    {
      key: "name",
      label: t("label.name", "Name"),
      sortable: true,
      filter: { type: "text" },
      render: (row) => (
        <Link to="/product-category/edit/$id" params={{ id: String(row.id) }}>
          {row.name || unnamed}
        </Link>
      ),
    },
    {
      key: "description",
      label: t("label.description", "Description"),
      filter: { type: "text" },
      render: (row) => row.description || "—",
    },
    {
      key: "createdOn",
      label: t("label.created", "Created"),
      sortable: true,
      filter: { type: "date" },
      render: (row) => formatDate(row.createdOn) || "—",
    },
    {
      key: "modifiedOn",
      label: t("label.modified", "Modified"),
      filter: { type: "date" },
      render: (row) => formatDate(row.modifiedOn) || "—",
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
              to: "/product-category/edit/$id",
              params: { id: String(row.id) },
            },
            {
              key: "delete",
              label: t("label.delete", "Delete"),
              icon: "fa-trash",
              danger: true,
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
        <h1 className="h4 mb-0 me-auto">{t("label.product_categories", "Product categories")}</h1>
        <button type="button" className="btn btn-sm btn-primary" onClick={() => update({ create: true })}>
          {t("label.new_category_button", "+ New category")}
        </button>
      </div>
      {list.isError ? <Alert tone="error">{list.error.message}</Alert> : null}
      <DataTable<Row>
        columns={columns}
        rows={(list.data?.rows ?? []) as Row[]}
        {...page.table(list)}
        pageKey="product-categories"
        searchAddon={
          <SearchScopePicker
            fields={[
              { value: "nameDescription", label: t("label.name_and_description", "Name & description") },
              { value: "name", label: t("label.name", "Name") },
              { value: "description", label: t("label.description", "Description") },
            ]}
            selected={scope.selected}
            onToggle={scope.toggle}
          />
        }
        emptyMessage={t("label.no_categories_found", "No categories found.")}
        emptyState={
          search.search !== ""
            ? undefined
            : {
                icon: <i className="fas fa-folder-open fs-1" aria-hidden="true" />,
                title: t("label.no_product_categories_yet", "No product categories yet"),
                description: t(
                  "label.product_categories_empty_help",
                  "Categories group your products so lists, reports and catalogs stay navigable as the catalog grows.",
                ),
                action: (
                  <button type="button" className="btn btn-primary" onClick={() => update({ create: true })}>
                    {t("label.new_category", "New category")}
                  </button>
                ),
              }
        }
      />
      {search.create ? <NewCategoryModal onClose={() => update({ create: undefined })} /> : null}
    </div>
  );
}
