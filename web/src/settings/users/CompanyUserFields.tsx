import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { FormField } from "../../foundation/ui/FormField";
import { Input, PasswordInput, Textarea } from "../../foundation/ui/Input";
import { Switch } from "../../foundation/ui/Switch";
import type { CompanyUserFormOptions } from "../api/companyUserFormOptions";
import { companyUserRoles, type CompanyUserForm } from "../model/companyUserForm";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type CompanyUserFieldsProps = {
  mode: "create" | "edit";
  form: CompanyUserForm;
  onChange: <K extends keyof CompanyUserForm>(field: K, value: CompanyUserForm[K]) => void;
  errors: Record<string, string>;
  options: CompanyUserFormOptions | undefined;
  /** The registering owner keeps their role. */
  roleLocked?: boolean;
};

/** The person's details, login and role, as the create and edit pages show them. */
export function CompanyUserFields({
  mode,
  form,
  onChange,
  errors,
  options,
  roleLocked,
}: CompanyUserFieldsProps) {
  const { t } = useTranslation();
  const text = (field: keyof CompanyUserForm, label: string) => (
    <FormField label={label} error={errors[field]}>
      <Input value={String(form[field])} onChange={(event) => onChange(field, event.target.value)} />
    </FormField>
  );
  const rate = (field: "hourlyRateCost" | "hourlyRateProfit", label: string) => (
    <FormField label={label} error={errors[field]}>
      <NumberInput min={0} value={form[field]} onChange={(event) => onChange(field, event.target.value)} />
    </FormField>
  );
  const emptyChoice = mode === "edit" ? "—" : t("label.select", { defaultValue: "Select…" });
  return (
    <>
      <div className="row g-2">
        <div className="col-md-4">
          {text("firstName", t("label.first_name", { defaultValue: "First name" }))}
        </div>
        <div className="col-md-4">
          {text("middleName", t("label.middle_name", { defaultValue: "Middle name" }))}
        </div>
        <div className="col-md-4">
          {text("lastName", t("label.last_name", { defaultValue: "Last name" }))}
        </div>
      </div>
      <FormField label={t("label.email", { defaultValue: "Email" })} required error={errors.email}>
        <Input
          type="email"
          required
          value={form.email}
          onChange={(event) => onChange("email", event.target.value)}
        />
      </FormField>
      {mode === "edit" && (
        <>
          <FormField
            label={t("label.username_login", { defaultValue: "Username (login)" })}
            error={errors.username}
          >
            <Input value={form.username} onChange={(event) => onChange("username", event.target.value)} />
          </FormField>
          <Switch
            label={t("label.sync_email_from_username", { defaultValue: "Sync email from username" })}
            checked={form.updateContactEmail}
            onChange={(event) => onChange("updateContactEmail", event.target.checked)}
          />
        </>
      )}
      {mode === "create" && (
        <FormField label={t("label.password", { defaultValue: "Password" })} error={errors.password}>
          <PasswordInput
            autoComplete="new-password"
            value={form.password}
            onChange={(event) => onChange("password", event.target.value)}
          />
        </FormField>
      )}
      <div className="row g-2">
        <div className="col-md-4">
          <FormField label={t("label.role", { defaultValue: "Role" })} error={errors.role}>
            <NativeSelect
              clearable={false}
              disabled={roleLocked}
              value={form.role}
              options={companyUserRoles.map((role) => ({
                value: role.value,
                label: t(`label.role_${role.value}`, { defaultValue: role.label }),
              }))}
              onChange={(value) => onChange("role", value)}
            />
          </FormField>
        </div>
        <div className="col-md-4">
          <FormField label={t("label.gender", { defaultValue: "Gender" })}>
            <NativeSelect
              value={form.gender}
              placeholder={emptyChoice}
              options={options?.genderOptions ?? []}
              onChange={(value) => onChange("gender", value)}
            />
          </FormField>
        </div>
        <div className="col-md-4">
          <FormField label={t("label.weekly_capacity", { defaultValue: "Weekly capacity" })}>
            <NativeSelect
              value={form.weeklyCapacity}
              placeholder={emptyChoice}
              options={options?.weeklyCapacityOptions ?? []}
              onChange={(value) => onChange("weeklyCapacity", value)}
            />
          </FormField>
        </div>
      </div>
      {text("department", t("label.department", { defaultValue: "Department" }))}
      <div className="row g-2">
        <div className="col-md-4">
          {text("phoneHome", t("label.phone_home", { defaultValue: "Phone (home)" }))}
        </div>
        <div className="col-md-4">
          {text("phoneMobile", t("label.phone_mobile", { defaultValue: "Phone (mobile)" }))}
        </div>
        <div className="col-md-4">
          {text("phoneOffice", t("label.phone_office", { defaultValue: "Phone (office)" }))}
        </div>
      </div>
      <div className="row g-2">
        <div className="col-md-6">
          {rate("hourlyRateCost", t("label.hourly_rate_cost", { defaultValue: "Hourly rate (cost)" }))}
        </div>
        <div className="col-md-6">
          {rate("hourlyRateProfit", t("label.hourly_rate_profit", { defaultValue: "Hourly rate (profit)" }))}
        </div>
      </div>
      <FormField label={t("label.description", { defaultValue: "Description" })}>
        <Textarea
          rows={2}
          value={form.description}
          onChange={(event) => onChange("description", event.target.value)}
        />
      </FormField>
      {mode === "create" && (
        <Switch
          label={t("label.send_welcome_email", { defaultValue: "Send welcome email" })}
          checked={form.sendWelcomeEmail}
          onChange={(event) => onChange("sendWelcomeEmail", event.target.checked)}
        />
      )}
    </>
  );
}
