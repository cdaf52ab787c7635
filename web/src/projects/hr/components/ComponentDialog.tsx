import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordDialog } from "../../../foundation/scaffold/RecordDialog";
import { useLedgerAccountOptions } from "../../../finance/public";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { useSaveComponent, type PayrollComponent } from "../api/payroll";
import { accountLabel } from "../model/claims";
import {
  componentBody,
  formulaVariables,
  newComponentForm,
  type CalcMethod,
  type ComponentForm,
  type ComponentType,
} from "../model/components";
import { ChoiceSelect } from "../shared/ChoiceSelect";
import { SearchSelect } from "../shared/SearchSelect";
import { NumberInput } from "../../../foundation/ui/NumberInput";

const formOf = (component: PayrollComponent): ComponentForm => ({
  name: component.name,
  code: component.code ?? "",
  type: component.type,
  calcMethod: component.calcMethod,
  rate: component.rate,
  formula: component.formula ?? "",
  ledgerAccountId: component.ledgerAccountId ?? "",
  isTaxable: component.isTaxable,
  isAutomatic: component.isAutomatic,
  isProrated: component.isProrated,
  isActive: component.isActive,
});

type FlagProps = { label: string; checked: boolean; onChange: (checked: boolean) => void; help?: string };

function Flag({ label, checked, onChange, help }: FlagProps) {
  return (
    <div className="form-check mb-2">
      <label className="form-check-label">
        <input
          type="checkbox"
          className="form-check-input"
          checked={checked}
          onChange={(event) => onChange(event.target.checked)}
        />
        {label}
      </label>
      {help && <small className="form-text text-muted d-block">{help}</small>}
    </div>
  );
}

export type ComponentDialogProps = { component: PayrollComponent | null; onClose: () => void };

/** Creates or edits a payroll component; a refused save keeps the dialog open. */
export function ComponentDialog({ component, onClose }: ComponentDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveComponent();
  const { ledgerAccounts } = useLedgerAccountOptions();
  const [form, setForm] = useState<ComponentForm>(() => (component ? formOf(component) : newComponentForm));
  const set =
    <K extends keyof ComponentForm>(key: K) =>
    (value: ComponentForm[K]) =>
      setForm((current) => ({ ...current, [key]: value }));

  const typeHelp: Record<ComponentType, string> = {
    earning: t("label.earning_help", "Raises gross pay, and so raises what the employee is paid."),
    deduction: t(
      "label.deduction_help",
      "Withheld from the employee — it lowers take-home pay but not gross.",
    ),
    employer_cost: t(
      "label.employer_cost_help",
      "Paid by the company on top of the salary. It never changes what the employee receives.",
    ),
  };

  const submit = () =>
    save.mutate(
      { id: component?.id ?? null, body: componentBody(form) },
      {
        onSuccess: () => {
          flash.success("payroll_component_saved", "Component saved.");
          onClose();
        },
        onError: (error) => flash.error("payroll_component_save_failed", error.message),
      },
    );

  return (
    <RecordDialog
      title={
        component === null
          ? t("label.new_component", "New component")
          : t("label.edit_component", "Edit component")
      }
      onClose={onClose}
      onSave={submit}
      saving={save.isPending}
    >
      <FormField label={t("label.name", "Name")}>
        <Input value={form.name} onChange={(event) => set("name")(event.target.value)} />
      </FormField>
      <FormField label={t("label.code", "Code")}>
        <Input value={form.code} onChange={(event) => set("code")(event.target.value)} />
      </FormField>
      <FormField label={t("label.type", "Type")} help={typeHelp[form.type]}>
        <ChoiceSelect
          value={form.type}
          onChange={(value) => set("type")(value as ComponentType)}
          options={[
            { value: "earning", label: t("label.earning", "Earning") },
            { value: "deduction", label: t("label.deduction", "Deduction") },
            { value: "employer_cost", label: t("label.employer_cost", "Employer cost") },
          ]}
        />
      </FormField>
      <FormField label={t("label.calculation", "Calculation")}>
        <ChoiceSelect
          value={form.calcMethod}
          onChange={(value) => set("calcMethod")(value as CalcMethod)}
          options={[
            { value: "fixed", label: t("label.fixed_amount", "Fixed amount") },
            { value: "percent", label: t("label.percentage", "Percentage") },
            { value: "formula", label: t("label.formula", "Formula") },
          ]}
        />
      </FormField>
      {form.calcMethod === "formula" && (
        <FormField
          label={t("label.formula", "Formula")}
          help={t(
            "label.formula_help",
            "Variables: {{vars}}. Functions: min, max, round, abs. It is checked when you save.",
            { vars: formulaVariables },
          )}
        >
          <Input
            className="font-monospace"
            value={form.formula}
            placeholder="min(base * 0.08, 200)"
            onChange={(event) => set("formula")(event.target.value)}
          />
        </FormField>
      )}
      {form.calcMethod === "percent" && (
        <FormField
          label={t("label.percentage", "Percentage")}
          help={t(
            "label.percentage_help",
            "Taken on the taxable gross for the period, not on the total of the payslip.",
          )}
        >
          <NumberInput value={form.rate} onChange={(event) => set("rate")(event.target.value)} />
        </FormField>
      )}
      {form.calcMethod === "fixed" && (
        <FormField label={t("label.amount", "Amount")}>
          <NumberInput value={form.rate} onChange={(event) => set("rate")(event.target.value)} />
        </FormField>
      )}
      <FormField
        label={t("label.ledger_account", "Ledger account")}
        help={
          form.type === "deduction"
            ? t(
                "label.deduction_account_help",
                "The liability this is owed to. Left empty, it goes to the shared payroll liabilities account.",
              )
            : t(
                "label.cost_account_help",
                "The expense account this cost lands in. Left empty, it goes to salaries and wages.",
              )
        }
      >
        <SearchSelect
          value={form.ledgerAccountId}
          onChange={set("ledgerAccountId")}
          options={ledgerAccounts.map((account) => ({
            value: String(account.id),
            label: accountLabel(account),
          }))}
          placeholder={t("label.none", "None")}
        />
      </FormField>
      {form.type === "earning" && (
        <Flag
          label={t("label.counts_toward_taxable", "Counts toward taxable pay")}
          checked={form.isTaxable}
          onChange={set("isTaxable")}
        />
      )}
      <Flag
        label={t("label.apply_to_every_employee", "Apply to every employee in a pay run")}
        checked={form.isAutomatic}
        onChange={set("isAutomatic")}
      />
      {form.calcMethod === "fixed" && (
        <Flag
          label={t("label.reduce_for_partial_month", "Reduce this for a partial month")}
          checked={form.isProrated}
          onChange={set("isProrated")}
          help={t(
            "label.reduce_for_partial_month_help",
            "On for a recurring allowance. Off for a one-off bonus or a fixed instalment, which should be paid in full whenever they occur.",
          )}
        />
      )}
      <Flag label={t("label.active", "Active")} checked={form.isActive} onChange={set("isActive")} />
    </RecordDialog>
  );
}
