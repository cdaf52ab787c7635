import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { Alert } from "../../foundation/ui/Badge";
import { QueryView } from "../../foundation/ui/QueryView";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { categoryQuery, useSaveCategory, type ProductCategory } from "../api/categories";
import { CategoryFields } from "./CategoryFields";

export type CategoryEditPageProps = { categoryId: string };

/** The edit page of a product category. */
export function CategoryEditPage({ categoryId }: CategoryEditPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const answer = useQuery(categoryQuery(categoryId));
  const save = useSaveCategory(categoryId);
  const [category, setCategory] = useState<ProductCategory | null>(null);
  return (
    <div className="container-fluid py-3">
      <QueryView query={answer}>
        {(stored) => {
          const shown = category ?? stored;
          return (
            <>
              <RecordHeader
                back={{ to: "/product-category" }}
                recordName={stored.name || t("label.unnamed", "(unnamed)")}
              />
              {save.isError ? <Alert tone="error">{save.error.message}</Alert> : null}
              <form
                className="qv-form-tile qv-form-narrow"
                onSubmit={(event) => {
                  event.preventDefault();
                  save.mutate(shown, {
                    onSuccess: () => {
                      flash.success("product_category_success_update", "Category successfully updated.");
                      void navigate({ to: "/product-category" });
                    },
                  });
                }}
              >
                <CategoryFields value={shown} onChange={setCategory} descriptionRows={4} />
                <button type="submit" className="btn btn-primary mt-3" disabled={save.isPending}>
                  {save.isPending ? t("label.saving", "Saving…") : t("label.save_changes", "Save changes")}
                </button>
              </form>
            </>
          );
        }}
      </QueryView>
    </div>
  );
}
