import { useEffect, useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../ui/Badge";
import { Button } from "../ui/Button";
import { FormField } from "../ui/FormField";
import { FormSection } from "../ui/FormSection";
import { Input } from "../ui/Input";
import { useFlash } from "../ui/ToastProvider";
import { useSaveProfile, type Profile } from "./userAccountApi";
import { useOnePress } from "../actions/useOnePress";
import { useLeaveGuard } from "../navigation/useLeaveGuard";

type FieldName = keyof Profile;

const fields: Array<{ name: FieldName; key: string; label: string; type?: string; full?: boolean }> = [
  { name: "firstName", key: "label.first_name", label: "First name" },
  { name: "middleName", key: "label.middle_name", label: "Middle name" },
  { name: "lastName", key: "label.last_name", label: "Last name" },
  { name: "jobTitle", key: "label.job_title", label: "Job title" },
  { name: "email", key: "label.email", label: "Email", type: "email", full: true },
  { name: "phoneOffice", key: "label.phone_office", label: "Phone (office)" },
  { name: "phoneMobile", key: "label.phone_mobile", label: "Phone (mobile)" },
];

/** Field errors of a 422 answer, split into those shown beside a field and the rest. */
function splitErrors(errors: unknown): { byField: Partial<Record<FieldName, string>>; other: string[] } {
  const byField: Partial<Record<FieldName, string>> = {};
  const other: string[] = [];
  if (errors === null || typeof errors !== "object") return { byField, other };
  for (const [name, value] of Object.entries(errors as Record<string, unknown>)) {
    const text = (Array.isArray(value) ? value : [value])
      .filter((item) => typeof item === "string")
      .join(" ");
    if (text === "") continue;
    if (fields.some((field) => field.name === name)) byField[name as FieldName] = text;
    else other.push(text);
  }
  return { byField, other };
}

export type PersonalDetailsFormProps = { profile: Profile };

/** The user's name, job title, e-mail and phone numbers. */
export function PersonalDetailsForm({ profile }: PersonalDetailsFormProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const saveProfile = useSaveProfile();
  const [form, setForm] = useState<Profile>(profile);
  const [dirty, setDirty] = useState(false);
  useLeaveGuard(dirty);
  const [saving, setSaving] = useState(false);
  const [saved, setSaved] = useState(false);
  const [failure, setFailure] = useState<string[] | null>(null);
  const [fieldErrors, setFieldErrors] = useState<Partial<Record<FieldName, string>>>({});

  useEffect(() => {
    if (!saved) return;
    const timer = window.setTimeout(() => setSaved(false), 3_000);
    return () => window.clearTimeout(timer);
  }, [saved]);

  const submitPress = useOnePress();
  const submit = (event: FormEvent) => {
    event.preventDefault();
    return submitPress.run(async () => {
      setSaving(true);
      setFailure(null);
      setFieldErrors({});
      setSaved(false);
      try {
        const response = await saveProfile.mutateAsync(form);
        if (!response.ok) {
          const body = (await response.json().catch(() => null)) as { errors?: unknown } | null;
          const { byField, other } = splitErrors(body?.errors);
          setFieldErrors(byField);
          setFailure(other);
          return;
        }
        setDirty(false);
        flash.success("profile_update_success", "Profile updated successfully.");
        setSaved(true);
      } catch {
        setFailure([]);
      } finally {
        setSaving(false);
      }
    });
  };

  return (
    <FormSection tile title={t("label.personal_details", { defaultValue: "Personal details" })}>
      <form onSubmit={(event) => void submit(event)} noValidate>
        {saved && (
          <Alert tone="success">
            {t("label.profile_updated_successfully", { defaultValue: "Profile updated successfully." })}
          </Alert>
        )}
        {failure !== null && (
          <Alert tone="error">
            {[
              t("label.save_failed_please_try_again", { defaultValue: "Save failed. Please try again." }),
              ...failure,
            ].join(" ")}
          </Alert>
        )}
        <div className="qv-form-grid">
          {fields.map((field) => (
            <FormField
              key={field.name}
              className={field.full ? "qv-form-grid-full mb-0" : "mb-0"}
              label={t(field.key, { defaultValue: field.label })}
              error={fieldErrors[field.name]}
            >
              <Input
                type={field.type ?? "text"}
                value={form[field.name] ?? ""}
                onChange={(event) => {
                  setDirty(true);
                  setForm({ ...form, [field.name]: event.target.value });
                }}
              />
            </FormField>
          ))}
        </div>
        <div className="mt-3">
          <Button type="submit" loading={saving}>
            {saving
              ? t("label.saving", { defaultValue: "Saving…" })
              : t("label.save", { defaultValue: "Save" })}
          </Button>
        </div>
      </form>
    </FormSection>
  );
}
