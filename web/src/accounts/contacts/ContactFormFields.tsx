import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect, type NativeSelectOption } from "../../foundation/ui/NativeSelect";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { Input, Textarea } from "../../foundation/ui/Input";
import { Switch } from "../../foundation/ui/Switch";
import type { ContactFormOptions } from "../api/contacts";
import type { ContactForm, ContactTextField } from "../model/contactForm";

export type ContactFormFieldsProps = {
  form: ContactForm;
  onField: (field: ContactTextField, value: string) => void;
  onPrimary: (value: boolean) => void;
  errors: Record<string, string>;
  options: ContactFormOptions;
  /** Where the notes go: beside the communication fields on edit, under the sales fields on create. */
  notesSide: "left" | "right";
  side?: ReactNode;
  actions?: ReactNode;
};

/** The fields of a contact, shared by the create and edit pages. */
export function ContactFormFields({
  form,
  onField,
  onPrimary,
  errors,
  options,
  notesSide,
  side,
  actions,
}: ContactFormFieldsProps) {
  const { t } = useTranslation();
  const none = t("label.none_option", "— None —");

  const text = (
    field: ContactTextField,
    label: string,
    extra: {
      type?: "text" | "email" | "tel";
      required?: boolean;
      autoFocus?: boolean;
      placeholder?: string;
    } = {},
  ) => (
    <FormField label={label} required={extra.required} error={errors[field]}>
      <Input
        type={extra.type ?? "text"}
        value={form[field]}
        autoFocus={extra.autoFocus}
        placeholder={extra.placeholder}
        onChange={(event) => onField(field, event.target.value)}
      />
    </FormField>
  );
  const select = (
    field: ContactTextField,
    label: string,
    list: readonly NativeSelectOption[],
    placeholder: string = none,
  ) => (
    <FormField label={label} error={errors[field]}>
      <NativeSelect
        value={form[field]}
        options={list}
        placeholder={placeholder}
        onChange={(value) => onField(field, value)}
      />
    </FormField>
  );
  const notes = (
    <FormSection tile title={t("label.notes", "Notes")}>
      <FormField label={t("label.description", "Description")} error={errors.description}>
        <Textarea
          rows={3}
          value={form.description}
          onChange={(event) => onField("description", event.target.value)}
        />
      </FormField>
    </FormSection>
  );

  return (
    <>
      <div className="row g-3">
        <div className="col-lg-6 d-flex flex-column gap-3">
          <FormSection tile title={t("label.name", "Name")}>
            {text("firstName", t("label.first_name", "First name"), { required: true, autoFocus: true })}
            {text("middleName", t("label.middle_name", "Middle name"))}
            {text("lastName", t("label.last_name", "Last name"))}
            {text("nickName", t("label.nickname", "Nickname"))}
            {select("salutation", t("label.salutation", "Salutation"), options.salutations)}
            {select("title", t("label.title", "Title"), options.titles)}
            {select("gender", t("label.gender", "Gender"), options.genders)}
            <Switch
              label={t("label.primary_contact", "Primary contact")}
              checked={form.isPrimary}
              onChange={(event) => onPrimary(event.target.checked)}
            />
          </FormSection>
          <FormSection tile title={t("label.communication", "Communication")}>
            {text("email", t("label.email", "Email"), { type: "email" })}
            {text("emailCc", t("label.cc_emails", "CC emails"), {
              placeholder: t("label.cc_emails_placeholder", "Comma- or semicolon-separated"),
            })}
            {text("phoneMobile", t("label.mobile", "Mobile"), { type: "tel" })}
            {text("phoneOffice", t("label.office_phone", "Office phone"), { type: "tel" })}
            {text("phoneHome", t("label.home_phone", "Home phone"), { type: "tel" })}
            {text("phoneOther", t("label.other_phone", "Other phone"), { type: "tel" })}
          </FormSection>
          {notesSide === "left" && notes}
        </div>
        <div className="col-lg-6 d-flex flex-column gap-3">
          <FormSection tile title={t("label.work", "Work")}>
            {text("jobTitle", t("label.job_title", "Job title"))}
            {text("role", t("label.role", "Role"))}
            {text("department", t("label.department", "Department"))}
            {select(
              "reportsToId",
              t("label.reports_to", "Reports to"),
              options.managers,
              t("label.no_manager", "— No manager —"),
            )}
            {text("assistantName", t("label.assistant_name", "Assistant name"))}
            {text("assistantPhone", t("label.assistant_phone", "Assistant phone"), { type: "tel" })}
          </FormSection>
          <FormSection tile title={t("label.sales", "Sales")}>
            {select("leadSource", t("label.lead_source", "Lead source"), options.leadSources)}
            {select("lifecycleStage", t("label.lifecycle_stage", "Lifecycle stage"), options.lifecycleStages)}
            {select(
              "assignedToId",
              t("label.contact_owner", "Contact owner"),
              options.users,
              t("label.no_owner", "— No owner —"),
            )}
          </FormSection>
          {notesSide === "right" && notes}
          {side}
        </div>
      </div>
      {actions !== undefined && <div className="d-flex justify-content-end mt-3">{actions}</div>}
    </>
  );
}
