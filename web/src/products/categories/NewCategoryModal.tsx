import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { emptyCategory, useSaveCategory } from "../api/categories";
import { CategoryFields } from "./CategoryFields";

export type NewCategoryModalProps = { onClose: () => void };

/** The "New category" dialog of the category list. */
export function NewCategoryModal({ onClose }: NewCategoryModalProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveCategory();
  const [category, setCategory] = useState(emptyCategory);
  const submit = () => {
    if (category.name.trim() === "") return;
    save.mutate(category, {
      onSuccess: () => {
        flash.success("category_success_create", "Category successfully created.");
        onClose();
      },
    });
  };
  return (
    <Modal show size="lg" onHide={onClose} title={t("label.new_category", "New category")}>
      <form
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        {save.isError ? <Alert tone="error">{save.error.message}</Alert> : null}
        <CategoryFields value={category} onChange={setCategory} descriptionRows={3} autoFocus />
        <div className="d-flex justify-content-end gap-2 mt-3">
          <button type="button" className="btn btn-secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </button>
          <button
            type="submit"
            className="btn btn-primary"
            disabled={category.name.trim() === "" || save.isPending}
          >
            {t("label.create", "Create")}
          </button>
        </div>
      </form>
    </Modal>
  );
}
