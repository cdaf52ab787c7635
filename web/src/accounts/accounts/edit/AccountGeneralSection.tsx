import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useTaxTerm } from "../../../foundation/format/taxTerm";
import { Badge } from "../../../foundation/ui/Badge";
import { FormField } from "../../../foundation/ui/FormField";
import { FormSection } from "../../../foundation/ui/FormSection";
import { Textarea } from "../../../foundation/ui/Input";
import { Checkbox } from "../../../foundation/ui/Switch";
import { setContactChannel, setPersonName } from "../../model/accountForm";
import { TaxNumberInput } from "../../../shared/accounts/taxNumbers/TaxNumberInput";
import type { AccountSectionProps } from "./accountEditTypes";
import { AccountTextField } from "./AccountTextField";

const morePersonFields = [
  "contactMiddleName",
  "contactSalutation",
  "contactTitle",
  "contactGender",
  "contactPhoneHome",
  "contactDescription",
] as const;

/** Roles, name, main channels and tax numbers; for a private individual also the person. */
export function AccountGeneralSection({ form, onChange, error }: Omit<AccountSectionProps, "options">) {
  const { t } = useTranslation();
  const taxTerm = useTaxTerm();
  const person = form.isPersonAccount;
  const [moreOpen, setMoreOpen] = useState(() => morePersonFields.some((field) => form[field] !== ""));
  const country = form.billingAddress.countryCode;
  const showPan = taxTerm.regime === "gst_in" && country.toUpperCase() === "IN";
  const fieldProps = { form, onChange, error };

  return (
    <FormSection tile title={t("label.general", "General")}>
      <div className="d-flex align-items-center gap-3 mb-2 flex-wrap">
        {person ? (
          <Badge tone="info">
            <i className="fas fa-user me-1" aria-hidden="true" />
            {t("label.individual", "Individual")}
          </Badge>
        ) : (
          <Badge tone="neutral">
            <i className="fas fa-building me-1" aria-hidden="true" />
            {t("label.business", "Business")}
          </Badge>
        )}
        <Checkbox
          label={t("label.customer", "Customer")}
          checked={form.isCustomer}
          onChange={(event) => {
            const checked = event.target.checked;
            onChange((current) => ({ ...current, isCustomer: checked }));
          }}
        />
        <Checkbox
          label={t("label.supplier", "Supplier")}
          checked={form.isSupplier}
          onChange={(event) => {
            const checked = event.target.checked;
            onChange((current) => ({ ...current, isSupplier: checked }));
          }}
        />
      </div>
      {error("isCustomer") && <div className="invalid-feedback d-block mb-2">{error("isCustomer")}</div>}
      <AccountTextField
        {...fieldProps}
        field="companyName"
        label={person ? t("label.account_name", "Account name") : t("label.company_name", "Company name")}
        required
        autoFocus
        help={
          person
            ? t(
                "help.individual_account_name",
                "Filled from the person’s name; you may change it, for example to Ann Lee (flat 4B).",
              )
            : undefined
        }
      />
      <AccountTextField
        {...fieldProps}
        field="email"
        type="email"
        label={t("label.email", "Email")}
        errorKey={person && !error("email") ? "contactEmail" : "email"}
        set={(value) => onChange((current) => setContactChannel(current, "email", value))}
      />
      <AccountTextField
        {...fieldProps}
        field="phoneOffice"
        label={t("label.phone", "Phone")}
        set={(value) => onChange((current) => setContactChannel(current, "phoneOffice", value))}
      />
      <AccountTextField
        {...fieldProps}
        field="emailCc"
        label={t("label.email_cc", "Email CC")}
        tip="tooltip.email_cc"
        placeholder="accounts@example.com, finance@example.com"
      />
      <TaxNumberInput
        taxNumber={form.taxNumber}
        pan={form.pan}
        countryCode={country}
        taxTerm={taxTerm.term}
        showPan={showPan}
        onTaxNumberChange={(value) => onChange((current) => ({ ...current, taxNumber: value }))}
        onPanChange={(value) => onChange((current) => ({ ...current, pan: value }))}
        error={error}
      />
      {!person && (
        <AccountTextField {...fieldProps} field="cocNumber" label={t("label.coc_number", "CoC number")} />
      )}
      {person && (
        <>
          <div className="qv-eyebrow mt-3 mb-2">{t("label.person", "Person")}</div>
          <div className="row g-2">
            <div className="col-sm-6">
              <AccountTextField
                {...fieldProps}
                field="contactFirstName"
                label={t("label.first_name", "First name")}
                required
                set={(value) => onChange((current) => setPersonName(current, "contactFirstName", value))}
              />
            </div>
            <div className="col-sm-6">
              <AccountTextField
                {...fieldProps}
                field="contactLastName"
                label={t("label.last_name", "Last name")}
                set={(value) => onChange((current) => setPersonName(current, "contactLastName", value))}
              />
            </div>
          </div>
          {moreOpen ? (
            <>
              <AccountTextField
                {...fieldProps}
                field="contactMiddleName"
                label={t("label.middle_name", "Middle name")}
              />
              <AccountTextField
                {...fieldProps}
                field="contactSalutation"
                label={t("label.salutation", "Salutation")}
              />
              <AccountTextField {...fieldProps} field="contactTitle" label={t("label.title", "Title")} />
              <AccountTextField {...fieldProps} field="contactGender" label={t("label.gender", "Gender")} />
              <AccountTextField
                {...fieldProps}
                field="contactPhoneHome"
                label={t("label.home_phone", "Home phone")}
              />
              <FormField label={t("label.description", "Description")} error={error("contactDescription")}>
                <Textarea
                  rows={2}
                  value={form.contactDescription}
                  onChange={(event) => {
                    const value = event.target.value;
                    onChange((current) => ({ ...current, contactDescription: value }));
                  }}
                />
              </FormField>
            </>
          ) : (
            <button type="button" className="btn btn-link p-0" onClick={() => setMoreOpen(true)}>
              + {t("label.more_personal_details", "More personal details")}
            </button>
          )}
        </>
      )}
    </FormSection>
  );
}
