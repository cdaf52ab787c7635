import { useState } from "react";
import { useTranslation } from "react-i18next";
import { DateInput } from "../../../foundation/format/DateInput";
import { Button } from "../../../foundation/ui/Button";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import { Modal } from "../../../foundation/ui/Modal";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { useSaveEmployee } from "../api/people";
import { ChoiceSelect } from "../shared/ChoiceSelect";
import { ContactPicker, type PickedContact } from "./ContactPicker";
import { employmentTypeOptions } from "./employeeOptions";

const orNull = (text: string) => (text.trim() === "" ? null : text);

export type NewEmployeeDialogProps = {
  departments: Array<{ value: string; label: string }>;
  onClose: () => void;
};

/** Makes an existing contact an employee. */
export function NewEmployeeDialog({ departments, onClose }: NewEmployeeDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveEmployee();
  const [contact, setContact] = useState<PickedContact | null>(null);
  const [employeeNumber, setEmployeeNumber] = useState("");
  const [employmentType, setEmploymentType] = useState("");
  const [departmentId, setDepartmentId] = useState("");
  const [hireDate, setHireDate] = useState("");

  const create = () => {
    if (contact === null) return;
    save.mutate(
      {
        id: null,
        body: {
          accountContactId: contact.id,
          employeeNumber: orNull(employeeNumber),
          employmentType: orNull(employmentType),
          departmentId: orNull(departmentId),
          hireDate: orNull(hireDate),
        },
      },
      {
        onSuccess: () => {
          flash.success("employee_create_success", "Employee created.");
          onClose();
        },
      },
    );
  };

  return (
    <Modal
      show
      onHide={onClose}
      title={t("label.new_employee", "New employee")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button onClick={create} disabled={contact === null || save.isPending} loading={save.isPending}>
            {t("label.create", "Create")}
          </Button>
        </>
      }
    >
      {save.error && (
        <div className="alert alert-danger" role="alert">
          {save.error.message}
        </div>
      )}
      <ContactPicker picked={contact} onPick={setContact} />
      <FormField label={t("label.employee_number", "Employee #")}>
        <Input value={employeeNumber} onChange={(event) => setEmployeeNumber(event.target.value)} />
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
      <FormField label={t("label.hire_date", "Hire date")}>
        <DateInput value={hireDate} onChange={setHireDate} size="md" />
      </FormField>
    </Modal>
  );
}
