import { useTranslation } from "react-i18next";
import { taxIdRuleFor, validateTaxNumber } from "../../shared/accounts/taxNumbers/taxNumberRules";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { getTaxCountry } from "../../foundation/table/regimeProfile";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { Input } from "../../foundation/ui/Input";
import { identityFields, legalFormChoices } from "../model/companyInformationFields";
import { textOf, type InformationTileProps } from "./companyInformationTypes";
import { NumberInput } from "../../foundation/ui/NumberInput";

/** Name, the regime's identifiers, contact details, legal form and the provider's account number. */
export function CompanyDetailsTile({ information, values, onChange }: InformationTileProps) {
  const { t } = useTranslation();
  const { regime } = useTaxTerm();
  const fields = identityFields(regime);
  const taxCountry = getTaxCountry(regime, textOf(values.billingCountryCode));
  const taxNumber = textOf(values.taxNumber);
  const taxCheck = validateTaxNumber(taxNumber, taxCountry);
  const text = (field: string, label: string, type = "text") => (
    <FormField label={label}>
      <Input
        type={type}
        value={textOf(values[field])}
        onChange={(event) => onChange(field, event.target.value)}
      />
    </FormField>
  );
  return (
    <FormSection tile title={t("label.company_details", { defaultValue: "Company details" })}>
      {text("name", t("label.company_name", { defaultValue: "Company name" }))}
      {fields.taxNumber && (
        <FormField
          label={taxIdRuleFor(taxCountry)?.label ?? fields.taxNumber.label}
          help={fields.taxNumber.help}
          error={taxNumber.trim() !== "" && taxCheck.status === "invalid" ? taxCheck.message : undefined}
        >
          <Input value={taxNumber} onChange={(event) => onChange("taxNumber", event.target.value)} />
        </FormField>
      )}
      {[...(fields.secondary ? [fields.secondary] : []), ...fields.extras].map((field) => (
        <FormField key={field.key} label={field.label} help={field.help}>
          <Input
            placeholder={field.placeholder}
            value={textOf(values[field.key])}
            onChange={(event) =>
              onChange(field.key, field.upperCase ? event.target.value.toUpperCase() : event.target.value)
            }
          />
        </FormField>
      ))}
      {fields.euVat && text("taxNumberEu", t("label.eu_vat_number", { defaultValue: "EU VAT number" }))}
      {text("email", t("label.email", { defaultValue: "Email" }), "email")}
      {text("website", t("label.website", { defaultValue: "Website" }))}
      {fields.legalForms ? (
        <FormField label={t("label.legal_form", { defaultValue: "Legal form" })}>
          <NativeSelect
            value={textOf(values.legalForm)}
            placeholder={t("label.select_ellipsis", { defaultValue: "Select…" })}
            options={legalFormChoices(fields.legalForms, values.legalForm).map((form) => ({
              value: form,
              label: form,
            }))}
            onChange={(value) => onChange("legalForm", value)}
          />
        </FormField>
      ) : (
        text("legalForm", t("label.legal_form", { defaultValue: "Legal form" }))
      )}
      <FormField label={t("label.industry", { defaultValue: "Industry" })}>
        <NativeSelect
          value={textOf(values.industry)}
          options={information.options.industry}
          onChange={(value) => onChange("industry", value)}
        />
      </FormField>
      <div className="row">
        <div className="col-sm-6">
          {text("phoneMobile", t("label.mobile_phone", { defaultValue: "Mobile phone" }))}
        </div>
        <div className="col-sm-6">{text("phoneOffice", t("label.phone", { defaultValue: "Phone" }))}</div>
      </div>
      <div className="row">
        <div className="col-sm-6">{text("fax", t("label.fax", { defaultValue: "Fax" }))}</div>
        <div className="col-sm-6">
          <FormField label={t("label.nr_of_employees", { defaultValue: "Nr. of employees" })}>
            <NumberInput
              min={0}
              value={textOf(values.numberOfEmployees)}
              onChange={(event) => onChange("numberOfEmployees", event.target.value)}
            />
          </FormField>
        </div>
      </div>
      <FormField label={t("label.account_number", { defaultValue: "Account number" })}>
        <Input readOnly value={information.accountNumber ?? ""} />
      </FormField>
    </FormSection>
  );
}
