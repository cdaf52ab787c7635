import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { Switch } from "../../foundation/ui/Switch";
import { projectTaskFormOptionsQuery } from "../api/projectTasks";
import type { TaskFormState } from "./taskForm";

export type TaskAccountingFieldsProps = {
  form: TaskFormState;
  onChange: (patch: Partial<TaskFormState>) => void;
  tile?: boolean;
};

/** How a task's hours are booked when invoiced: issue type, tax code, ledger account. */
export function TaskAccountingFields({ form, onChange, tile = false }: TaskAccountingFieldsProps) {
  const { t } = useTranslation();
  const options = useQuery(projectTaskFormOptionsQuery()).data;
  const none = t("label.none_option", "— None —");
  return (
    <FormSection tile={tile} title={t("label.accounting_and_invoicing", "Accounting & invoicing")}>
      <div className="row g-2">
        <div className="col-md-6">
          <FormField label={t("label.issue_type", "Issue type")}>
            <NativeSelect
              value={form.issueType}
              options={options?.issueTypes ?? []}
              placeholder={none}
              onChange={(issueType) => onChange({ issueType })}
            />
          </FormField>
        </div>
        <div className="col-md-6">
          <FormField label={t("label.tax_code", "Tax code")}>
            <NativeSelect
              value={form.taxCodeId}
              options={options?.taxCodes ?? []}
              placeholder={none}
              onChange={(taxCodeId) => onChange({ taxCodeId })}
            />
          </FormField>
        </div>
        <div className="col-12">
          <FormField label={t("label.ledger_account", "Ledger account")}>
            <NativeSelect
              value={form.ledgerAccountId}
              options={options?.ledgerAccounts ?? []}
              placeholder={none}
              onChange={(ledgerAccountId) => onChange({ ledgerAccountId })}
            />
          </FormField>
        </div>
      </div>
      <Switch
        label={t("label.show_ledger_account_on_invoice", "Show ledger account on invoice")}
        checked={form.ledgerAccountShow}
        onChange={(event) => onChange({ ledgerAccountShow: event.target.checked })}
      />
      <Switch
        label={t("label.default_task", "Default task")}
        checked={form.taskIsDefault}
        onChange={(event) => onChange({ taskIsDefault: event.target.checked })}
      />
    </FormSection>
  );
}
