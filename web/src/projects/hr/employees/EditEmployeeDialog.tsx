import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordDialog } from "../../../foundation/scaffold/RecordDialog";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { useSaveEmployee, type Employee } from "../api/people";
import { ChoiceSelect } from "../shared/ChoiceSelect";
import { employeeStatusOptions, employmentTypeOptions } from "./employeeOptions";

const orNull = (text: string) => (text.trim() === "" ? null : text);

export type EditEmployeeDialogProps = {
  employee: Employee;
  departments: Array<{ value: string; label: string }>;
  onClose: () => void;
};

/** Changes an employee's number, status, employment type and department. */
export function EditEmployeeDialog({ employee, departments, onClose }: EditEmployeeDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveEmployee();
  const [employeeNumber, setEmployeeNumber] = useState(employee.employeeNumber ?? "");
  const [status, setStatus] = useState(employee.status);
  const [employmentType, setEmploymentType] = useState(employee.employmentType ?? "");
  const [departmentId, setDepartmentId] = useState(employee.departmentId ?? "");

  const submit = () =>
    save.mutate(
      {
        id: employee.id,
        body: {
          employeeNumber: orNull(employeeNumber),
          employmentType: orNull(employmentType),
          departmentId: orNull(departmentId),
          status,
        },
      },
      {
        onSuccess: () => {
          flash.success("employee_update_success", "Employee updated.");
          onClose();
        },
      },
    );

  return (
    <RecordDialog
      title={`${t("label.edit", "Edit")} ${employee.name || t("label.employee_lower", "employee")}`}
      onClose={onClose}
      onSave={submit}
      saving={save.isPending}
      error={save.error}
    >
      <FormField label={t("label.employee_number", "Employee #")}>
        <Input value={employeeNumber} onChange={(event) => setEmployeeNumber(event.target.value)} />
      </FormField>
      <FormField label={t("label.status", "Status")}>
        <ChoiceSelect value={status} onChange={setStatus} options={employeeStatusOptions(t)} />
      </FormField>
      <FormField label={t("label.employment_type", "Employment type")}>
        <ChoiceSelect
          value={employmentType}
          onChange={setEmploymentType}
          options={employmentTypeOptions(t)}
          placeholder="—"
        />
      </FormField>
      <FormField label={t("label.department", "Department")}>
        <ChoiceSelect value={departmentId} onChange={setDepartmentId} options={departments} placeholder="—" />
      </FormField>
    </RecordDialog>
  );
}
