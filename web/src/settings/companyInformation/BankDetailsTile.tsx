import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { Input } from "../../foundation/ui/Input";
import { resolveBankFormat, validateRoutingCode } from "../../shared/bankFormats/bankFormats";
import { textOf, type InformationTileProps } from "./companyInformationTypes";

/** Bank name, account name, the account number and routing code as the billing country writes them, BIC. */
export function BankDetailsTile({ values, onChange }: InformationTileProps) {
  const { t } = useTranslation();
  const country = textOf(values.billingCountryCode);
  const format = resolveBankFormat(country);
  const routingError = validateRoutingCode(textOf(values.routingNumber), country);
  const text = (field: string, label: string, placeholder?: string, error?: string | null) => (
    <FormField label={label} error={error ?? undefined}>
      <Input
        value={textOf(values[field])}
        placeholder={placeholder}
        onChange={(event) => onChange(field, event.target.value)}
      />
    </FormField>
  );
  return (
    <FormSection tile title={t("label.bank_details", { defaultValue: "Bank details" })}>
      {text("bankName", t("label.bank_name", { defaultValue: "Bank name" }))}
      {text("bankAccountName", t("label.bank_account_name", { defaultValue: "Account name" }))}
      {text("bankAccountNumber", t(format.accountLabelKey, { defaultValue: format.accountLabel }))}
      {format.routingLabel !== null &&
        text(
          "routingNumber",
          format.routingLabelKey
            ? t(format.routingLabelKey, { defaultValue: format.routingLabel })
            : format.routingLabel,
          format.routingExample ?? undefined,
          routingError,
        )}
      {text("bicCode", t("label.bic_code", { defaultValue: "BIC code" }))}
    </FormSection>
  );
}
