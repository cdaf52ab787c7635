import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { Card } from "../../foundation/ui/Card";
import { FormField } from "../../foundation/ui/FormField";
import { Input, Textarea } from "../../foundation/ui/Input";
import { Switch } from "../../foundation/ui/Switch";
import type { TaskFormOptions } from "../api/tasks";
import { workingStatus, type TaskForm } from "../model/taskForm";

export type TaskFormFieldsProps = {
  form: TaskForm;
  onChange: (patch: Partial<TaskForm>) => void;
  options: TaskFormOptions;
  errors: Record<string, string>;
};

/** The fields of a task, shared by the create and edit pages. */
export function TaskFormFields({ form, onChange, options, errors }: TaskFormFieldsProps) {
  const { t } = useTranslation();
  const select = t("label.select_placeholder", "— Select —");
  return (
    <Card>
      <FormField label={t("label.subject", "Subject")} required error={errors.subject}>
        <Input
          value={form.subject}
          autoFocus
          onChange={(event) => onChange({ subject: event.target.value })}
        />
      </FormField>
      <div className="row">
        <FormField label={t("label.type", "Type")} error={errors.type} className="col-md-4">
          <NativeSelect
            value={form.type}
            onChange={(type) => onChange({ type })}
            options={options.typeOptions}
            placeholder={select}
          />
        </FormField>
        <FormField label={t("label.priority", "Priority")} error={errors.priority} className="col-md-4">
          <NativeSelect
            value={form.priority}
            onChange={(priority) => onChange({ priority })}
            options={options.priorityOptions.map((value) => ({ value, label: value }))}
            clearable={false}
          />
        </FormField>
        <FormField label={t("label.status", "Status")} error={errors.status} className="col-md-4">
          <NativeSelect
            value={workingStatus(form.status, options.statusOptions)}
            onChange={(status) => onChange({ status })}
            options={options.statusOptions}
            clearable={false}
          />
        </FormField>
      </div>
      <div className="row">
        <FormField label={t("label.start_date", "Start date")} error={errors.dateStart} className="col-md-6">
          <Input
            type="datetime-local"
            value={form.dateStart}
            onChange={(event) => onChange({ dateStart: event.target.value })}
          />
        </FormField>
        <FormField label={t("label.due_date", "Due date")} error={errors.dateDue} className="col-md-6">
          <Input
            type="datetime-local"
            value={form.dateDue}
            onChange={(event) => onChange({ dateDue: event.target.value })}
          />
        </FormField>
      </div>
      <div className="row">
        <FormField
          label={t("label.assigned_to", "Assigned to")}
          error={errors.userAssignedId}
          className="col-md-6"
        >
          <NativeSelect
            value={form.userAssignedId}
            onChange={(userAssignedId) => onChange({ userAssignedId })}
            options={options.ownerOptions}
            placeholder={select}
          />
        </FormField>
        <FormField label={t("label.owner", "Owner")} error={errors.userOwnerId} className="col-md-6">
          <NativeSelect
            value={form.userOwnerId}
            onChange={(userOwnerId) => onChange({ userOwnerId })}
            options={options.ownerOptions}
            placeholder={select}
          />
        </FormField>
      </div>
      <div className="row">
        <FormField label={t("label.label", "Label")} error={errors.label} className="col-md-6">
          <Input value={form.label} onChange={(event) => onChange({ label: event.target.value })} />
        </FormField>
        <FormField
          label={t("label.reminder_due_time", "Reminder due time")}
          error={errors.reminderDueTime}
          className="col-md-6"
        >
          <NativeSelect
            value={form.reminderDueTime}
            onChange={(reminderDueTime) => onChange({ reminderDueTime })}
            options={options.reminderDueTimeOptions}
            placeholder={t("label.none_placeholder", "— None —")}
          />
        </FormField>
      </div>
      <Switch
        label={t("label.send_reminder_email", "Send reminder email")}
        checked={form.sendEmail}
        onChange={(event) => onChange({ sendEmail: event.target.checked })}
      />
      <FormField label={t("label.description", "Description")} error={errors.description} className="mt-3">
        <Textarea
          rows={4}
          value={form.description}
          onChange={(event) => onChange({ description: event.target.value })}
        />
      </FormField>
    </Card>
  );
}
