import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { HeaderActions } from "../../foundation/navigation/HeaderActions";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { useUnsavedChanges } from "../../foundation/navigation/useUnsavedChanges";
import { Alert } from "../../foundation/ui/Badge";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { Input } from "../../foundation/ui/Input";
import { companyInformationQuery, useSaveCompanyInformation } from "../api/companyInformation";

const SAVED_NOTE_MS = 3000;

/** The fields a new company needs first, saved into the company information as typed. */
const quickFields = [
  "name",
  "cocNumber",
  "email",
  "bankName",
  "bankAccountNumber",
  "billingStreet",
  "billingPostalCode",
  "billingCity",
  "billingCountryCode",
] as const;

type QuickField = (typeof quickFields)[number];
type QuickValues = Record<QuickField, string>;

const quickValuesOf = (values: Record<string, unknown>): QuickValues =>
  Object.fromEntries(
    quickFields.map((field) => {
      const value = values[field];
      return [field, typeof value === "string" || typeof value === "number" ? String(value) : ""];
    }),
  ) as QuickValues;

function QuickSetupForm({ initial }: { initial: QuickValues }) {
  const { t } = useTranslation();
  const save = useSaveCompanyInformation();
  const [values, setValues] = useState(initial);
  const changes = useUnsavedChanges();
  const [saved, setSaved] = useState(false);
  useEffect(() => {
    if (!saved) return;
    const timer = window.setTimeout(() => setSaved(false), SAVED_NOTE_MS);
    return () => window.clearTimeout(timer);
  }, [saved]);

  const submit = () => {
    setSaved(false);
    save.mutate(values, {
      onSuccess: () => {
        changes.saved();
        setSaved(true);
      },
    });
  };
  const field = (name: QuickField, label: string, placeholder?: string) => (
    <FormField label={label}>
      <Input
        value={values[name]}
        placeholder={placeholder}
        onChange={(event) => {
          changes.changed();
          setValues((current) => ({ ...current, [name]: event.target.value }));
        }}
      />
    </FormField>
  );
  return (
    <>
      <HeaderActions>
        <Link to="/settings/company-information" className="btn btn-outline-secondary">
          {t("label.full_settings", { defaultValue: "Full settings" })}
        </Link>
        <button type="button" className="btn btn-primary" disabled={save.isPending} onClick={submit}>
          {save.isPending
            ? t("label.saving", { defaultValue: "Saving…" })
            : t("label.save", { defaultValue: "Save" })}
        </button>
      </HeaderActions>
      <p className="text-muted">
        {t("label.fill_in_your_company_details_to_get_star", {
          defaultValue: "Fill in your company details to get started quickly.",
        })}
      </p>
      {save.isError && (
        <Alert tone="error">
          {t("label.save_failed_please_try_again", { defaultValue: "Save failed. Please try again." })}
        </Alert>
      )}
      {saved && (
        <Alert tone="success">
          {t("label.company_details_saved", { defaultValue: "Company details saved." })}
        </Alert>
      )}
      <div className="row g-3">
        <div className="col-lg-6">
          <FormSection tile title={t("label.company_details", { defaultValue: "Company details" })}>
            {field("name", t("label.company_name", { defaultValue: "Company name" }))}
            {field(
              "cocNumber",
              t("label.chamber_of_commerce_number", { defaultValue: "Chamber of commerce number" }),
            )}
            {field("email", t("label.email", { defaultValue: "Email" }))}
            {field("bankName", t("label.bank", { defaultValue: "Bank" }))}
            {field(
              "bankAccountNumber",
              t("label.bank_account_number_iban", { defaultValue: "Bank account number (IBAN)" }),
            )}
          </FormSection>
        </div>
        <div className="col-lg-6">
          <FormSection tile title={t("label.billing_address", { defaultValue: "Billing address" })}>
            {field("billingStreet", t("label.billing_street", { defaultValue: "Billing street" }))}
            {field("billingPostalCode", t("label.postal_code", { defaultValue: "Postal code" }))}
            {field("billingCity", t("label.city", { defaultValue: "City" }))}
            {field(
              "billingCountryCode",
              t("label.country_code", { defaultValue: "Country code" }),
              t("label.country_code_placeholder", { defaultValue: "e.g. NL" }),
            )}
          </FormSection>
        </div>
      </div>
    </>
  );
}

/** A short form with the few company details a new company needs. */
export function QuickSetupPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.quick_setup", { defaultValue: "Quick setup" }));
  const information = useQuery(companyInformationQuery());
  if (information.error) return <Alert tone="error">{information.error.message}</Alert>;
  if (!information.data) return <p>{t("label.loading", { defaultValue: "Loading…" })}</p>;
  return <QuickSetupForm initial={quickValuesOf(information.data.values)} />;
}
