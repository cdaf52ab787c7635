import { useState } from "react";
import { useTranslation } from "react-i18next";
import { DateInput } from "../../../foundation/format/DateInput";
import { Button } from "../../../foundation/ui/Button";
import { FormField } from "../../../foundation/ui/FormField";
import { Textarea } from "../../../foundation/ui/Input";
import { Modal } from "../../../foundation/ui/Modal";
import type { SelectOption } from "../../../foundation/ui/Select";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { useRequestLeave } from "../api/leave";
import { leaveRequestBody, type LeaveRequestForm } from "../model/leave";
import { SearchSelect } from "../shared/SearchSelect";
import { NumberInput } from "../../../foundation/ui/NumberInput";

export type LeaveRequestDialogProps = {
  employees: SelectOption[];
  leaveTypes: SelectOption[];
  onClose: () => void;
};

/** Requests leave for an employee; an empty quantity lets the service count the working days. */
export function LeaveRequestDialog({ employees, leaveTypes, onClose }: LeaveRequestDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const request = useRequestLeave();
  const [form, setForm] = useState<LeaveRequestForm>({
    employeeId: "",
    leaveTypeId: "",
    startDate: "",
    endDate: "",
    quantity: "",
    reason: "",
  });
  const set = (key: keyof LeaveRequestForm) => (value: string) =>
    setForm((current) => ({ ...current, [key]: value }));

  const submit = () =>
    request.mutate(leaveRequestBody(form), {
      onSuccess: () => {
        flash.success("leave_request_success", "Leave requested.");
        onClose();
      },
    });

  return (
    <Modal
      show
      onHide={onClose}
      title={t("label.request_leave", "Request leave")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button onClick={submit} disabled={request.isPending} loading={request.isPending}>
            {t("label.submit", "Submit")}
          </Button>
        </>
      }
    >
      {request.error && (
        <div className="alert alert-danger" role="alert">
          {request.error.message}
        </div>
      )}
      <FormField label={t("label.employee", "Employee")}>
        <SearchSelect
          value={form.employeeId}
          onChange={set("employeeId")}
          options={employees}
          placeholder="—"
        />
      </FormField>
      <FormField label={t("label.leave_type", "Leave type")}>
        <SearchSelect
          value={form.leaveTypeId}
          onChange={set("leaveTypeId")}
          options={leaveTypes}
          placeholder="—"
        />
      </FormField>
      <div className="row">
        <div className="col-6">
          <FormField label={t("label.from", "From")}>
            <DateInput value={form.startDate} onChange={set("startDate")} size="md" />
          </FormField>
        </div>
        <div className="col-6">
          <FormField label={t("label.to", "To")}>
            <DateInput value={form.endDate} onChange={set("endDate")} size="md" />
          </FormField>
        </div>
      </div>
      <FormField
        label={t("label.quantity", "Quantity")}
        help={t(
          "label.leave_quantity_help",
          "Leave empty to count working days — Monday to Friday, skipping public holidays. Fill it in for half days or a different working week.",
        )}
      >
        <NumberInput value={form.quantity} onChange={(event) => set("quantity")(event.target.value)} />
      </FormField>
      <FormField label={t("label.reason", "Reason")}>
        <Textarea rows={2} value={form.reason} onChange={(event) => set("reason")(event.target.value)} />
      </FormField>
    </Modal>
  );
}
