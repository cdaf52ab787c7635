import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Button } from "../../foundation/ui/Button";
import { useConfirmMoveToBin } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { categoriesQuery, useDeleteCategory, type AssetCategory } from "./api/fixedAssets";
import { CategoryModal } from "./CategoryModal";

/** Both period accounts chosen: the category can post depreciation. */
const accountsSet = (category: AssetCategory) =>
  category.accumDepreciationLedgerAccountId !== null && category.depreciationExpenseLedgerAccountId !== null;

/** The asset categories with their useful life and whether their accounts are set. */
export function CategoriesPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirmMoveToBin = useConfirmMoveToBin();
  const categories = useQuery(categoriesQuery());
  const remove = useDeleteCategory();
  const [editing, setEditing] = useState<{ category: AssetCategory | null } | null>(null);

  const askDelete = async (category: AssetCategory) => {
    if (!(await confirmMoveToBin(t("label.delete_category", "Delete category"), category.name))) return;
    remove.mutate(category.id, {
      onSuccess: () => flash.success("asset_category_delete_success", "Asset category deleted."),
      onError: (error) =>
        flash.toast.error(
          error.message || t("message.could_not_delete_category", "Could not delete category."),
        ),
    });
  };

  return (
    <div className="container-fluid py-3">
      <PageHeader
        actions={
          <Button onClick={() => setEditing({ category: null })}>
            {`+ ${t("label.new_category", "New category")}`}
          </Button>
        }
      />
      {categories.isLoading && <p className="text-muted">{t("label.loading", "Loading…")}</p>}
      {categories.isError && (
        <div className="alert alert-danger" role="alert">
          {categories.error.message}
        </div>
      )}
      {categories.data && (
        <div className="table-responsive">
          <table
            className="table table-hover align-middle"
            aria-label={t("label.asset_categories", "Asset categories")}
          >
            <thead>
              <tr>
                <th>{t("label.name", "Name")}</th>
                <th>{t("label.useful_life_mo", "Useful life (mo)")}</th>
                <th>{t("label.accounts_set", "Accounts set")}</th>
                <th className="text-end">{t("label.actions", "Actions")}</th>
              </tr>
            </thead>
            <tbody>
              {categories.data.length === 0 && (
                <tr>
                  <td colSpan={4} className="text-muted">
                    {t("label.no_categories_yet", "No categories yet.")}
                  </td>
                </tr>
              )}
              {categories.data.map((category) => (
                <tr key={category.id}>
                  <td>{category.name || t("label.unnamed", "(unnamed)")}</td>
                  <td>{category.defaultUsefulLifeMonths ?? "—"}</td>
                  <td>
                    {accountsSet(category) ? (
                      <span className="text-success">{t("label.yes", "Yes")}</span>
                    ) : (
                      <span className="text-warning-emphasis">{t("label.incomplete", "Incomplete")}</span>
                    )}
                  </td>
                  <td className="text-end text-nowrap">
                    <Button size="sm" variant="soft" onClick={() => setEditing({ category })}>
                      {t("label.edit", "Edit")}
                    </Button>{" "}
                    <Button
                      size="sm"
                      variant="ghost"
                      className="text-danger"
                      onClick={() => void askDelete(category)}
                    >
                      {t("label.delete", "Delete")}
                    </Button>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
      {editing && <CategoryModal category={editing.category} onClose={() => setEditing(null)} />}
    </div>
  );
}
