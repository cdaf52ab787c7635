import { useTranslation } from "react-i18next";
import { Select } from "../../../foundation/ui/Select";
import { useLedgerAccountOptions } from "./useLedgerAccountOptions";

export type LedgerAccountSelectProps = {
  /** The chosen account's id, "" for none. */
  value: string;
  onChange: (value: string) => void;
  id?: string;
  inputId?: string;
  placeholder?: string;
  isDisabled?: boolean;
  isInvalid?: boolean;
  size?: "sm" | "md";
  "aria-describedby"?: string;
};

/** A searchable select over the ledger-account choices, by code and name; its menu floats above dialogs. */
export function LedgerAccountSelect({
  value,
  onChange,
  id,
  inputId,
  placeholder,
  isDisabled,
  isInvalid,
  size,
  "aria-describedby": describedBy,
}: LedgerAccountSelectProps) {
  const { t } = useTranslation();
  const { ledgerAccounts } = useLedgerAccountOptions();
  const options = ledgerAccounts.map((account) => ({ value: String(account.id), label: account.label }));
  return (
    <Select
      inputId={inputId ?? id}
      options={options}
      placeholder={placeholder ?? t("label.select", "Select…")}
      value={options.find((option) => option.value === value) ?? null}
      onChange={(option) => onChange(option?.value ?? "")}
      isDisabled={isDisabled}
      isInvalid={isInvalid}
      size={size}
      aria-describedby={describedBy}
      menuPortal
    />
  );
}
