import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect, type NativeSelectOption } from "../../foundation/ui/NativeSelect";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { AmountInput, Input, Textarea } from "../../foundation/ui/Input";
import { Switch } from "../../foundation/ui/Switch";
import { Tabs } from "../../foundation/ui/Tabs";
import type { ProjectFormOptions } from "../api/projects";
import type { ProjectFormState, TaskLineForm } from "../model/projectForm";
import {
  budgetTypeOptions,
  invoiceMethodOptions,
  isMoneyBudget,
  projectStatusOptions,
  projectTypeOptions,
} from "../model/vocabulary";
import { ProjectTaskLines } from "./ProjectTaskLines";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type ProjectFormProps = {
  form: ProjectFormState;
  onChange: (patch: Partial<ProjectFormState>) => void;
  errors: Record<string, string>;
  options: ProjectFormOptions;
  contacts: NativeSelectOption[];
  lines: TaskLineForm[];
  onLinesChange: (lines: TaskLineForm[]) => void;
  focusName?: boolean;
  actions: ReactNode;
};

const orBuiltIn = (answered: NativeSelectOption[], builtIn: NativeSelectOption[]) =>
  answered.length > 0 ? answered : builtIn;

/** The one form of a project's create and edit pages: its facts, schedule, budget and task lines. */
export function ProjectForm({
  form,
  onChange,
  errors,
  options,
  contacts,
  lines,
  onLinesChange,
  focusName,
  actions,
}: ProjectFormProps) {
  const { t } = useTranslation();
  const statuses = orBuiltIn(options.statuses, projectStatusOptions);
  const invoiceMethods = orBuiltIn(options.invoiceMethods, invoiceMethodOptions);
  const budgetTypes = orBuiltIn(options.budgetTypes, budgetTypeOptions);
  const billable = form.projectType !== "non_billable";
  const money = isMoneyBudget(form.budgetType);
  const linesError =
    errors.tasks ??
    Object.entries(errors)
      .filter(([field]) => field.startsWith("tasks["))
      .map(([, message]) => message)
      .join(" ");

  return (
    <div className="row g-3">
      <div className="col-lg-7">
        <FormSection tile title={t("label.project", "Project")}>
          <FormField label={t("label.project_name", "Project name")} required error={errors.projectName}>
            <Input
              autoFocus={focusName}
              value={form.projectName}
              onChange={(event) => onChange({ projectName: event.target.value })}
            />
          </FormField>
          <div className="row g-2">
            <div className="col-md-6">
              <FormField label={t("label.status", "Status")} error={errors.projectStatus}>
                <NativeSelect
                  value={form.projectStatus}
                  options={statuses}
                  placeholder={t("label.select", "— Select —")}
                  onChange={(projectStatus) => onChange({ projectStatus })}
                />
              </FormField>
            </div>
            <div className="col-md-6">
              <FormField label={t("label.customer", "Customer")} error={errors.accountId}>
                <NativeSelect
                  value={form.accountId}
                  options={options.customers}
                  placeholder={t("label.none_option", "— None —")}
                  onChange={(accountId) => onChange({ accountId, accountContactId: "" })}
                />
              </FormField>
            </div>
            <div className="col-md-6">
              <FormField label={t("label.contact", "Contact")} error={errors.accountContactId}>
                <NativeSelect
                  value={form.accountContactId}
                  options={contacts}
                  disabled={form.accountId === ""}
                  placeholder={t("label.none_option", "— None —")}
                  onChange={(accountContactId) => onChange({ accountContactId })}
                />
              </FormField>
            </div>
            <div className="col-md-6">
              <FormField
                label={t("label.reference", "Reference")}
                tip="tooltip.project_reference"
                error={errors.reference}
              >
                <Input
                  value={form.reference}
                  onChange={(event) => onChange({ reference: event.target.value })}
                />
              </FormField>
            </div>
          </div>
          <FormField label={t("label.sub_title", "Sub-title")} error={errors.projectTitle}>
            <Input
              value={form.projectTitle}
              onChange={(event) => onChange({ projectTitle: event.target.value })}
            />
          </FormField>
        </FormSection>
        <FormSection tile title={t("label.schedule", "Schedule")}>
          <Switch
            label={t("label.time_frame", "Time frame")}
            tip="time_frame"
            checked={form.timeFrame}
            onChange={(event) => onChange({ timeFrame: event.target.checked })}
          />
          {form.timeFrame ? (
            <div className="row g-2 mt-1">
              <div className="col-md-6">
                <FormField label={t("label.from", "From")} error={errors.dateProjectStart}>
                  <Input
                    type="date"
                    value={form.dateProjectStart}
                    onChange={(event) => onChange({ dateProjectStart: event.target.value })}
                  />
                </FormField>
              </div>
              <div className="col-md-6">
                <FormField label={t("label.to", "To")} error={errors.dateProjectEnd}>
                  <Input
                    type="date"
                    value={form.dateProjectEnd}
                    onChange={(event) => onChange({ dateProjectEnd: event.target.value })}
                  />
                </FormField>
              </div>
            </div>
          ) : null}
        </FormSection>
        <FormSection tile title={t("label.description", "Description")}>
          <FormField error={errors.projectNotes}>
            <Textarea
              rows={4}
              aria-label={t("label.description", "Description")}
              value={form.projectNotes}
              onChange={(event) => onChange({ projectNotes: event.target.value })}
            />
          </FormField>
        </FormSection>
      </div>
      <div className="col-lg-5">
        <FormSection tile title={t("label.budget_and_hours", "Budget & hours")}>
          <Tabs
            idPrefix="project-type"
            items={projectTypeOptions.map((type) => ({ key: type.value, label: type.label }))}
            active={form.projectType}
            onChange={(projectType) => onChange({ projectType })}
          />
          <div className="row g-2 mt-2" id="project-type-panel" role="tabpanel">
            {form.projectType === "time_material" ? (
              <>
                <div className="col-md-6">
                  <FormField label={t("label.hourly_rate", "Hourly rate")}>
                    <NativeSelect
                      value={form.invoiceMethod}
                      options={invoiceMethods}
                      placeholder={t("label.select", "— Select —")}
                      onChange={(invoiceMethod) => onChange({ invoiceMethod })}
                    />
                  </FormField>
                </div>
                <div className="col-md-6">
                  <FormField label={t("label.rate", "Rate")} error={errors.projectHourlyRate}>
                    <AmountInput
                      value={form.projectHourlyRate}
                      onChange={(event) => onChange({ projectHourlyRate: event.target.value })}
                    />
                  </FormField>
                </div>
              </>
            ) : null}
            {form.projectType === "fixed_fee" ? (
              <>
                <div className="col-md-6">
                  <FormField label={t("label.project_fees", "Project fees")} error={errors.projectFees}>
                    <AmountInput
                      value={form.projectFees}
                      onChange={(event) => onChange({ projectFees: event.target.value })}
                    />
                  </FormField>
                </div>
                <div className="col-md-6" />
              </>
            ) : null}
            {billable ? (
              <>
                <div className="col-md-6">
                  <FormField label={t("label.budget", "Budget")}>
                    <NativeSelect
                      value={form.budgetType}
                      options={budgetTypes}
                      clearable={false}
                      onChange={(budgetType) => onChange({ budgetType })}
                    />
                  </FormField>
                </div>
                <div className="col-md-6">
                  {money ? (
                    <FormField label={t("label.budget_fees", "Budget (fees)")} error={errors.projectBudget}>
                      <AmountInput
                        value={form.projectBudget}
                        onChange={(event) => onChange({ projectBudget: event.target.value })}
                      />
                    </FormField>
                  ) : (
                    <FormField
                      label={t("label.budget_hours", "Budget (hours)")}
                      error={errors.projectBudgetHrs}
                    >
                      <AmountInput
                        value={form.projectBudgetHrs}
                        onChange={(event) => onChange({ projectBudgetHrs: event.target.value })}
                      />
                    </FormField>
                  )}
                </div>
              </>
            ) : null}
          </div>
          {billable ? (
            <>
              {money ? (
                <Switch
                  label={t("label.include_project_costs", "Include project costs in budget")}
                  checked={form.projectCostBudgetIncludeExpenses}
                  onChange={(event) => onChange({ projectCostBudgetIncludeExpenses: event.target.checked })}
                />
              ) : null}
              <Switch
                label={t("label.notify_over_budget", "Notify when over budget")}
                checked={form.notifyWhenOverBudget}
                onChange={(event) => onChange({ notifyWhenOverBudget: event.target.checked })}
              />
              {form.notifyWhenOverBudget ? (
                <FormField
                  className="mt-2"
                  label={t("label.budget_threshold", "Budget threshold %")}
                  error={errors.projectOverBudgetNotificationPercentage}
                >
                  <NumberInput
                    min={0}
                    max={100}
                    value={form.projectOverBudgetNotificationPercentage}
                    onChange={(event) =>
                      onChange({ projectOverBudgetNotificationPercentage: event.target.value })
                    }
                  />
                </FormField>
              ) : null}
            </>
          ) : null}
        </FormSection>
        <FormSection tile title={t("label.tasks", "Tasks")}>
          <ProjectTaskLines
            lines={lines}
            onChange={onLinesChange}
            catalogue={options.tasks}
            projectType={form.projectType}
            invoiceMethod={form.invoiceMethod}
            budgetType={form.budgetType}
            error={linesError === "" ? null : linesError}
          />
        </FormSection>
      </div>
      <div className="col-12 d-flex justify-content-end gap-2">{actions}</div>
    </div>
  );
}
