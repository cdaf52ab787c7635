import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { useDuplicatePriceList } from "../api/priceLists";

export type DuplicatePriceListDialogProps = { listId: string; sourceName: string; onClose: () => void };

/** Copies a price list with all its product prices under a new name. */
export function DuplicatePriceListDialog({ listId, sourceName, onClose }: DuplicatePriceListDialogProps) {
  const { t } = useTranslation();
  const duplicate = useDuplicatePriceList(listId);
  const [name, setName] = useState(`${sourceName}${t("label.copy_suffix", " (copy)")}`);
  const [description, setDescription] = useState("");
  const submit = () => {
    const description_ = description.trim();
    duplicate.mutate(
      { name: name.trim(), description: description_ === "" ? null : description_ },
      { onSuccess: onClose },
    );
  };
  const close = () => {
    if (!duplicate.isPending) onClose();
  };
  return (
    <Modal
      show
      size="sm"
      onHide={close}
      backdrop={duplicate.isPending ? "static" : true}
      title={t("label.duplicate_price_list", "Duplicate price list")}
      footer={
        <>
          <button type="button" className="btn btn-secondary" disabled={duplicate.isPending} onClick={close}>
            {t("label.cancel", "Cancel")}
          </button>
          <button
            type="button"
            className="btn btn-primary"
            disabled={duplicate.isPending || name.trim() === ""}
            onClick={submit}
          >
            {duplicate.isPending ? t("label.duplicating", "Duplicating…") : t("label.duplicate", "Duplicate")}
          </button>
        </>
      }
    >
      <p>{t("label.duplicate_price_list_text", "Clones the price list with all its product prices.")}</p>
      {duplicate.isError ? <Alert tone="error">{duplicate.error.message}</Alert> : null}
      <FormField label={t("label.name", "Name")}>
        <Input
          autoFocus
          value={name}
          placeholder={t("label.new_price_list_name", "New price list name")}
          onChange={(event) => setName(event.target.value)}
        />
      </FormField>
      <FormField label={t("label.description", "Description")}>
        <Input
          value={description}
          placeholder={t("label.optional", "Optional")}
          onChange={(event) => setDescription(event.target.value)}
        />
      </FormField>
    </Modal>
  );
}
