import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { SettingsNumber } from "./SettingsNumber";
import { SettingsSelect } from "./SettingsSelect";
import { SettingsSwitch } from "./SettingsSwitch";
import type { SettingsSectionProps } from "./settingsFormTypes";

/** Password and session rules. */
export function SecuritySection({ settings, values, onChange }: SettingsSectionProps) {
  const { t } = useTranslation();
  const field = { values, onChange };
  return (
    <FormSection tile title={t("label.passwords_access", { defaultValue: "Passwords & access" })}>
      <SettingsNumber
        {...field}
        field="sessionTimeoutMinutes"
        min={1}
        max={480}
        label={t("label.session_timeout_minutes", { defaultValue: "Session timeout (minutes)" })}
        help={t("label.idle_time_before_users_of_this_company_a", {
          defaultValue:
            "Idle time before users of this company are signed out (1–480). Applies to all users.",
        })}
      />
      {settings.securityTabEnabled && (
        <>
          <SettingsSelect
            {...field}
            field="passwordStrengthRequired"
            label={t("label.password_minimum_strength_required", {
              defaultValue: "Minimum password strength required",
            })}
            options={settings.options.passwordStrengthRequired ?? []}
          />
          <SettingsSwitch
            {...field}
            field="passwordExpiry"
            label={t("label.password_expiry", { defaultValue: "Password expiry" })}
          />
          {values.passwordExpiry === true && (
            <SettingsNumber
              {...field}
              field="passwordExpiryDays"
              min={1}
              label={t("label.password_expiry_days", { defaultValue: "Password expiry days" })}
            />
          )}
          {settings.isAdminUser ? (
            <SettingsSwitch
              {...field}
              field="impersonate"
              label={t("label.impersonate", { defaultValue: "Impersonate" })}
            />
          ) : (
            <FormField label={t("label.impersonate", { defaultValue: "Impersonate" })}>
              <p className="text-muted mb-0">
                {t("label.insufficient_permissions", { defaultValue: "Insufficient permissions." })}
              </p>
            </FormField>
          )}
        </>
      )}
    </FormSection>
  );
}
