import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordDialog } from "../../foundation/scaffold/RecordDialog";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Switch } from "../../foundation/ui/Switch";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useSaveWarehouse, type Warehouse, type WarehouseBody } from "../api/inventory";

export type WarehouseModalProps = { warehouse: Warehouse | null; onClose: () => void };

/** Creates a warehouse, or edits the one given. */
export function WarehouseModal({ warehouse, onClose }: WarehouseModalProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveWarehouse(warehouse === null ? undefined : String(warehouse.id));
  const [form, setForm] = useState<WarehouseBody>({
    code: warehouse?.code ?? "",
    name: warehouse?.name ?? "",
    isDefault: warehouse?.isDefault ?? false,
    isActive: warehouse?.isActive ?? true,
  });
  const submit = () =>
    save.mutate(form, {
      onSuccess: () => {
        if (warehouse === null) flash.success("warehouse_success_create", "Warehouse successfully created.");
        else flash.success("warehouse_success_update", "Warehouse successfully updated.");
        onClose();
      },
    });
  return (
    <RecordDialog
      title={
        warehouse === null
          ? t("label.new_warehouse", "New warehouse")
          : t("label.edit_warehouse", "Edit warehouse")
      }
      onClose={onClose}
      onSave={submit}
      saving={save.isPending}
      error={save.error}
    >
      <FormField label={t("label.code", "Code")}>
        <Input value={form.code} onChange={(event) => setForm({ ...form, code: event.target.value })} />
      </FormField>
      <FormField label={t("label.name", "Name")}>
        <Input value={form.name} onChange={(event) => setForm({ ...form, name: event.target.value })} />
      </FormField>
      <Switch
        label={t("label.default_warehouse", "Default warehouse")}
        checked={form.isDefault}
        onChange={(event) => setForm({ ...form, isDefault: event.target.checked })}
      />
      <Switch
        label={t("label.active", "Active")}
        checked={form.isActive}
        onChange={(event) => setForm({ ...form, isActive: event.target.checked })}
      />
    </RecordDialog>
  );
}
