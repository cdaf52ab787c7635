import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordDialog } from "../../../foundation/scaffold/RecordDialog";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { useSaveLeaveType, type LeaveType } from "../api/leave";
import { leaveTypeBody, newLeaveTypeForm, type LeaveTypeForm } from "../model/leave";
import { ChoiceSelect } from "../shared/ChoiceSelect";
import { NumberInput } from "../../../foundation/ui/NumberInput";

export type LeaveTypeDialogProps = { leaveType: LeaveType | null; onClose: () => void };

/** Creates or edits a leave type; whether it is paid is kept as it is. */
export function LeaveTypeDialog({ leaveType, onClose }: LeaveTypeDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveLeaveType();
  const [form, setForm] = useState<LeaveTypeForm>(() =>
    leaveType
      ? {
          name: leaveType.name,
          unit: leaveType.unit,
          isPaid: leaveType.isPaid,
          accrualRatePerPeriod: leaveType.accrualRatePerPeriod,
          maxCarryover: leaveType.maxCarryover ?? "",
        }
      : newLeaveTypeForm,
  );
  const set = (key: "name" | "accrualRatePerPeriod" | "maxCarryover") => (value: string) =>
    setForm((current) => ({ ...current, [key]: value }));

  const submit = () =>
    save.mutate(
      { id: leaveType?.id ?? null, body: leaveTypeBody(form) },
      {
        onSuccess: () => {
          flash.success("leave_type_save_success", "Leave type saved.");
          onClose();
        },
      },
    );

  return (
    <RecordDialog
      title={
        leaveType === null
          ? t("label.new_leave_type", "New leave type")
          : t("label.edit_leave_type", "Edit leave type")
      }
      onClose={onClose}
      onSave={submit}
      saving={save.isPending}
      error={save.error}
    >
      <FormField label={t("label.name", "Name")}>
        <Input value={form.name} onChange={(event) => set("name")(event.target.value)} />
      </FormField>
      <FormField label={t("label.unit", "Unit")}>
        <ChoiceSelect
          value={form.unit}
          onChange={(unit) =>
            setForm((current) => ({ ...current, unit: unit === "hours" ? "hours" : "days" }))
          }
          options={[
            { value: "days", label: t("label.days_unit", "Days") },
            { value: "hours", label: t("label.hours_unit", "Hours") },
          ]}
        />
      </FormField>
      <FormField
        label={t("label.accrual_per_period", "Accrual per period")}
        help={t(
          "label.accrual_per_period_help",
          "Granted each time the accrual runs — a year’s entitlement divided by 12 for a monthly run.",
        )}
      >
        <NumberInput
          value={form.accrualRatePerPeriod}
          onChange={(event) => set("accrualRatePerPeriod")(event.target.value)}
        />
      </FormField>
      <FormField
        label={t("label.max_carry_over", "Max carry-over")}
        help={t("label.max_carry_over_help", "Leave empty to carry nothing into next year.")}
      >
        <NumberInput
          value={form.maxCarryover}
          onChange={(event) => set("maxCarryover")(event.target.value)}
        />
      </FormField>
    </RecordDialog>
  );
}
