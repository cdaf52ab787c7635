import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../../foundation/ui/NativeSelect";
import { FormField } from "../../../foundation/ui/FormField";
import { FormSection } from "../../../foundation/ui/FormSection";
import { Input } from "../../../foundation/ui/Input";
import type { AccountSectionProps } from "./accountEditTypes";

/** The account's e-invoicing address, shown when the company sends e-invoices. */
export function AccountPeppolSection({ form, onChange, error, options }: AccountSectionProps) {
  const { t } = useTranslation();
  return (
    <FormSection tile title={t("label.peppol", "Peppol")}>
      <FormField label={t("label.peppol_identifier", "Peppol identifier")}>
        <Input value={form.peppolIdentifier} readOnly />
      </FormField>
      <FormField
        label={t("label.peppol_identifier_type", "Peppol identifier type")}
        error={error("peppolIdentifierType")}
      >
        <NativeSelect
          value={form.peppolIdentifierType}
          options={options.peppolIdentifierTypes}
          placeholder={t("label.none_option", "— None —")}
          onChange={(value) => onChange((current) => ({ ...current, peppolIdentifierType: value }))}
        />
      </FormField>
    </FormSection>
  );
}
