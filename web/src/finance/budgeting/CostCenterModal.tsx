import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordDialog } from "../../foundation/scaffold/RecordDialog";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Select } from "../../foundation/ui/Select";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { costCenterParentChoices } from "../model/costCenterParents";
import { useSaveCostCenter, type CostCenter } from "./api/budgeting";
import { useCostCenterTypeOptions } from "./costCenterTypes";

export type CostCenterModalProps = { center: CostCenter | null; centers: CostCenter[]; onClose: () => void };

/** Creates or edits a cost centre; its parent is any centre that is not itself or below it. */
export function CostCenterModal({ center, centers, onClose }: CostCenterModalProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveCostCenter();
  const typeOptions = useCostCenterTypeOptions();
  const [code, setCode] = useState(center?.code ?? "");
  const [name, setName] = useState(center?.name ?? "");
  const [type, setType] = useState(center?.type ?? "");
  const [parentId, setParentId] = useState(center?.parentCostCenterId ?? "");
  const parents = costCenterParentChoices(centers, center?.id ?? null).map((entry) => ({
    value: entry.id,
    label: entry.name || entry.code || entry.id,
  }));

  const submit = () =>
    save.mutate(
      {
        costCenterId: center?.id ?? null,
        body: {
          code: code.trim(),
          name: name.trim(),
          type: type === "" ? null : type,
          parentCostCenterId: parentId === "" ? null : parentId,
          isActive: center?.isActive ?? true,
        },
      },
      {
        onSuccess: () => {
          if (center === null) flash.success("cost_center_create_success", "Cost center created.");
          else flash.success("cost_center_update_success", "Cost center updated.");
          onClose();
        },
      },
    );

  return (
    <RecordDialog
      title={
        center === null
          ? t("label.new_cost_center", "New cost center")
          : t("label.edit_cost_center", "Edit cost center")
      }
      onClose={onClose}
      onSave={submit}
      saving={save.isPending}
      error={save.error}
    >
      <FormField label={t("label.code", "Code")}>
        <Input value={code} onChange={(event) => setCode(event.target.value)} />
      </FormField>
      <FormField label={t("label.name", "Name")}>
        <Input value={name} onChange={(event) => setName(event.target.value)} />
      </FormField>
      <FormField label={t("label.type", "Type")}>
        <Select
          options={typeOptions}
          placeholder={t("label.select", "Select…")}
          value={typeOptions.find((option) => option.value === type) ?? null}
          onChange={(option) => setType(option?.value ?? "")}
          menuPortal
        />
      </FormField>
      <FormField label={t("label.parent_cost_center", "Parent cost center")}>
        <Select
          options={parents}
          placeholder={t("label.none", "None")}
          value={parents.find((option) => option.value === parentId) ?? null}
          onChange={(option) => setParentId(option?.value ?? "")}
          menuPortal
        />
      </FormField>
    </RecordDialog>
  );
}
