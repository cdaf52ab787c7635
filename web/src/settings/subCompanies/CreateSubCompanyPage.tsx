import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { useUnsavedChanges } from "../../foundation/navigation/useUnsavedChanges";
import { Alert } from "../../foundation/ui/Badge";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { Input, PasswordInput } from "../../foundation/ui/Input";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { SubCompanyRefusal, subCompanyOptionsQuery, useCreateSubCompany } from "../api/subCompanies";
import {
  emptySubCompany,
  subCompanyBody,
  subCompanyProblems,
  type SubCompanyDraft,
} from "../model/subCompanyForm";

const listPath = "/settings/company-administrations";

type TextField = Exclude<keyof SubCompanyDraft, "countryCode">;

/** A new administration together with its first login and contact person. */
export function CreateSubCompanyPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const options = useQuery(subCompanyOptionsQuery());
  const create = useCreateSubCompany();
  const [draft, setDraft] = useState(emptySubCompany);
  const changes = useUnsavedChanges();
  const [errors, setErrors] = useState<Record<string, string>>({});
  const [failure, setFailure] = useState<string | null>(null);
  const country = draft.countryCode ?? options.data?.defaultCountry ?? "";
  const countries = options.data?.countryOptions ?? [];
  const preferred = countries.filter((choice) => choice.preferred);
  const others = countries.filter((choice) => !choice.preferred);
  const states = options.data?.stateOptions ?? [];

  const set = (field: keyof SubCompanyDraft, value: string) => {
    changes.changed();
    setDraft((current) => ({ ...current, [field]: value }));
    setErrors((current) => {
      if (!(field in current)) return current;
      const { [field]: _edited, ...rest } = current;
      return rest;
    });
  };
  const submit = async () => {
    setFailure(null);
    const problems = subCompanyProblems(draft);
    if (Object.keys(problems).length > 0) {
      setErrors(
        Object.fromEntries(
          Object.entries(problems).map(([field, p]) => [field, t(p.key, { defaultValue: p.text })]),
        ),
      );
      return;
    }
    try {
      await create.mutateAsync(subCompanyBody(draft, options.data?.defaultCountry));
      changes.saved();
      flash.success("company_administration_create_success", "Administration created.");
      await navigate({ to: listPath });
    } catch (error) {
      if (error instanceof SubCompanyRefusal && Object.keys(error.fieldErrors).length > 0) {
        setErrors(error.fieldErrors);
        return;
      }
      const message =
        (error as Error).message ||
        t("label.could_not_create_administration", { defaultValue: "Could not create the administration." });
      setFailure(message);
      flash.toast.error(message);
    }
  };
  const text = (field: TextField, label: string, required = false) => (
    <FormField label={label} required={required} error={errors[field]}>
      <Input value={draft[field]} onChange={(event) => set(field, event.target.value)} />
    </FormField>
  );
  return (
    <>
      <RecordHeader
        back={{ to: listPath }}
        recordName={t("label.add_sub_company", { defaultValue: "Add sub-company" })}
        actions={
          <button
            type="submit"
            form="sub-company-create"
            className="btn btn-primary"
            disabled={create.isPending}
          >
            {create.isPending
              ? t("label.creating", { defaultValue: "Creating…" })
              : t("label.create_administration", { defaultValue: "Create administration" })}
          </button>
        }
      />
      {failure !== null && <Alert tone="error">{failure}</Alert>}
      <form
        id="sub-company-create"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          if (!create.isPending) void submit();
        }}
      >
        <div className="row g-3">
          <div className="col-lg-6">
            <FormSection tile title={t("label.login", { defaultValue: "Login" })}>
              <FormField
                label={t("label.email_login_username", { defaultValue: "Email (login username)" })}
                required
                error={errors.username}
              >
                <Input
                  type="email"
                  value={draft.username}
                  onChange={(event) => set("username", event.target.value)}
                />
              </FormField>
              <FormField
                label={t("label.password", { defaultValue: "Password" })}
                required
                error={errors.password}
              >
                <PasswordInput
                  autoComplete="new-password"
                  value={draft.password}
                  onChange={(event) => set("password", event.target.value)}
                />
              </FormField>
            </FormSection>
            <FormSection tile title={t("label.contact_person", { defaultValue: "Contact person" })}>
              {text("firstName", t("label.first_name", { defaultValue: "First name" }), true)}
              {text("middleName", t("label.middle_name", { defaultValue: "Middle name" }))}
              {text("lastName", t("label.last_name", { defaultValue: "Last name" }), true)}
            </FormSection>
          </div>
          <div className="col-lg-6">
            <FormSection tile title={t("label.company_details", { defaultValue: "Company details" })}>
              {text("companyName", t("label.company_name", { defaultValue: "Company name" }), true)}
              {text(
                "cocNumber",
                t("label.coc_registration_number", { defaultValue: "CoC / registration number" }),
              )}
              {text("street", t("label.street", { defaultValue: "Street" }))}
              <div className="row g-2">
                <div className="col-md-4">
                  {text("postalCode", t("label.postal_code", { defaultValue: "Postal code" }))}
                </div>
                <div className="col-md-8">{text("city", t("label.city", { defaultValue: "City" }))}</div>
              </div>
              <FormField label={t("label.country", { defaultValue: "Country" })} error={errors.countryCode}>
                <select
                  className="form-select"
                  value={country}
                  disabled={options.isPending}
                  onChange={(event) => set("countryCode", event.target.value)}
                >
                  <option value="">
                    {t("label.select_a_country", { defaultValue: "Select a country…" })}
                  </option>
                  {preferred.length > 0 && (
                    <optgroup label={t("label.suggested", { defaultValue: "Suggested" })}>
                      {preferred.map((choice) => (
                        <option key={choice.value} value={choice.value}>
                          {choice.label}
                        </option>
                      ))}
                    </optgroup>
                  )}
                  {others.map((choice) => (
                    <option key={choice.value} value={choice.value}>
                      {choice.label}
                    </option>
                  ))}
                </select>
              </FormField>
              <FormField label={t("label.state", { defaultValue: "State" })} error={errors.state}>
                {states.length > 0 ? (
                  <select
                    className="form-select"
                    value={draft.state}
                    onChange={(event) => set("state", event.target.value)}
                  >
                    <option value="">{t("label.select_a_state", { defaultValue: "Select a state…" })}</option>
                    {states.map((choice) => (
                      <option key={choice.value} value={choice.value}>
                        {choice.label}
                      </option>
                    ))}
                  </select>
                ) : (
                  <Input value={draft.state} onChange={(event) => set("state", event.target.value)} />
                )}
              </FormField>
            </FormSection>
          </div>
        </div>
      </form>
    </>
  );
}
