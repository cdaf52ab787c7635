import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordDialog } from "../../../foundation/scaffold/RecordDialog";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { useSaveDepartment, type Department } from "../api/people";
import { parentChoices } from "../model/people";
import { SearchSelect } from "../shared/SearchSelect";

export type DepartmentDialogProps = {
  department: Department | null;
  departments: Department[];
  onClose: () => void;
};

/** Creates or edits a department; its parent is any department that is not itself or below it. */
export function DepartmentDialog({ department, departments, onClose }: DepartmentDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveDepartment();
  const [name, setName] = useState(department?.name ?? "");
  const [code, setCode] = useState(department?.code ?? "");
  const [parentId, setParentId] = useState(department?.parentDepartmentId ?? "");
  const parents = parentChoices(departments, department?.id ?? null).map((entry) => ({
    value: entry.id,
    label: entry.name,
  }));

  const submit = () =>
    save.mutate(
      {
        id: department?.id ?? null,
        body: {
          name,
          code: code.trim() === "" ? null : code,
          parentDepartmentId: parentId === "" ? null : parentId,
        },
      },
      {
        onSuccess: () => {
          flash.success("department_save_success", "Department saved.");
          onClose();
        },
      },
    );

  return (
    <RecordDialog
      title={
        department === null
          ? t("label.new_department", "New department")
          : t("label.edit_department", "Edit department")
      }
      onClose={onClose}
      onSave={submit}
      saving={save.isPending}
      error={save.error}
    >
      <FormField label={t("label.name", "Name")}>
        <Input value={name} onChange={(event) => setName(event.target.value)} />
      </FormField>
      <FormField label={t("label.code", "Code")}>
        <Input value={code} onChange={(event) => setCode(event.target.value)} />
      </FormField>
      <FormField label={t("label.parent_department", "Parent department")}>
        <SearchSelect
          value={parentId}
          onChange={setParentId}
          options={parents}
          placeholder={t("label.none", "None")}
        />
      </FormField>
    </RecordDialog>
  );
}
