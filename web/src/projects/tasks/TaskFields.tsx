import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { AmountInput, Input, Textarea } from "../../foundation/ui/Input";
import { Switch } from "../../foundation/ui/Switch";
import type { TaskFormState } from "./taskForm";

export type TaskFieldsProps = {
  form: TaskFormState;
  onChange: (patch: Partial<TaskFormState>) => void;
  focusName?: boolean;
  /** Whether to offer adding a new task to every project. */
  creating?: boolean;
};

/** A task's own fields: name, rate, budget, description and its switches. */
export function TaskFields({ form, onChange, focusName, creating = false }: TaskFieldsProps) {
  const { t } = useTranslation();
  return (
    <>
      <FormField label={t("label.name", "Name")} required>
        <Input
          autoFocus={focusName}
          value={form.name}
          onChange={(event) => onChange({ name: event.target.value })}
        />
      </FormField>
      <div className="row g-2">
        <div className="col-md-6">
          <FormField label={t("label.hourly_rate", "Hourly rate")}>
            <AmountInput
              min={0}
              value={form.hourlyRate}
              onChange={(event) => onChange({ hourlyRate: event.target.value })}
            />
          </FormField>
        </div>
        <div className="col-md-6">
          <FormField label={t("label.task_budget", "Task budget")}>
            <AmountInput
              min={0}
              value={form.taskBudget}
              onChange={(event) => onChange({ taskBudget: event.target.value })}
            />
          </FormField>
        </div>
      </div>
      <FormField label={t("label.description", "Description")}>
        <Textarea
          rows={3}
          value={form.description}
          onChange={(event) => onChange({ description: event.target.value })}
        />
      </FormField>
      <Switch
        label={t("label.active", "Active")}
        checked={form.status}
        onChange={(event) => onChange({ status: event.target.checked })}
      />
      <Switch
        label={t("label.billable_by_default", "Billable by default")}
        checked={form.taskBillableByDefault}
        onChange={(event) => onChange({ taskBillableByDefault: event.target.checked })}
      />
      {creating ? (
        <Switch
          label={t("label.add_to_all_projects", "Add to all projects")}
          checked={form.addToAllProjects}
          onChange={(event) => onChange({ addToAllProjects: event.target.checked })}
        />
      ) : null}
    </>
  );
}
