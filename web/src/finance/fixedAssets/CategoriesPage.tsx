import { useQuery } from "@tanstack/react-query";

import { useTranslation } from "react-i18next";
import { RecordList } from "../../foundation/scaffold/RecordList";
import { nameColumn } from "../../foundation/scaffold/recordColumns";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import { categoriesQuery, useDeleteCategory, type AssetCategory } from "./api/fixedAssets";
import { lazyNamed } from "../../foundation/ui/lazyNamed";

// The editor (its pickers) is loaded when it opens, not with the list.
const CategoryModal = lazyNamed(() => import("./CategoryModal"), "CategoryModal");

type Row = TableRow & AssetCategory;

/** Both period accounts chosen: the category can post depreciation. */
const accountsSet = (category: AssetCategory) =>
  category.accumDepreciationLedgerAccountId !== null && category.depreciationExpenseLedgerAccountId !== null;

/** The asset categories with their useful life and whether their accounts are set. */
export function CategoriesPage() {
  const { t } = useTranslation();
  const categories = useQuery(categoriesQuery());
  const remove = useDeleteCategory();
  const columns: DataTableColumn<Row>[] = [
    nameColumn(t("label.unnamed", "(unnamed)")),
    {
      key: "defaultUsefulLifeMonths",
      label: t("label.useful_life_mo", "Useful life (mo)"),
      sortable: true,
      render: (category) => category.defaultUsefulLifeMonths ?? "—",
    },
    {
      key: "accountsSet",
      label: t("label.accounts_set", "Accounts set"),
      render: (category) =>
        accountsSet(category) ? (
          <span className="text-success">{t("label.yes", "Yes")}</span>
        ) : (
          <span className="text-warning-emphasis">{t("label.incomplete", "Incomplete")}</span>
        ),
    },
  ];

  return (
    <RecordList<Row>
      newLabel={`+ ${t("label.new_category", "New category")}`}
      records={categories}
      columns={columns}
      editor={(category, close) => <CategoryModal category={category} onClose={close} />}
      deletion={{
        title: t("label.delete_category", "Delete category"),
        binName: (category) => category.name,
        remove: remove.mutateAsync,
        done: { key: "asset_category_delete_success", text: "Asset category deleted." },
        failed: t("message.could_not_delete_category", "Could not delete category."),
      }}
      emptyMessage={t("label.no_categories_yet", "No categories yet.")}
    />
  );
}
