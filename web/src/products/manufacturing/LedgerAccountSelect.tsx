import { useTranslation } from "react-i18next";
import { useLedgerAccountOptions } from "../../finance/public";
import { FormField } from "../../foundation/ui/FormField";
import { Select } from "../../foundation/ui/Select";

export type LedgerAccountSelectProps = {
  id: string;
  label: string;
  help?: string;
  value: string | null;
  onChange: (accountId: string | null) => void;
};

/** A labelled, clearable pick of a ledger account; null for none. */
export function LedgerAccountSelect({ id, label, help, value, onChange }: LedgerAccountSelectProps) {
  const { t } = useTranslation();
  const options = useLedgerAccountOptions().ledgerAccounts.map((account) => ({
    value: String(account.id),
    label: account.label,
  }));
  return (
    <FormField label={label} htmlFor={id} help={help}>
      <Select
        inputId={id}
        options={options}
        placeholder={t("label.none", "None")}
        menuPortal
        value={options.find((option) => option.value === value) ?? null}
        onChange={(option) => onChange(option?.value ?? null)}
      />
    </FormField>
  );
}
