import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useEffect, useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../ui/Badge";
import { Button } from "../../ui/Button";
import { FormField } from "../../ui/FormField";
import { Input } from "../../ui/Input";
import { useFlash } from "../../ui/ToastProvider";
import { UserAccountLayout } from "./UserAccountLayout";
import { answerError, passwordInfoQuery, sendJson } from "./userAccountApi";
import { VerificationCodeRequest } from "./VerificationCodeRequest";

const empty = { oldPassword: "", newPassword: "", confirm: "", verifyCode: "" };

/** `/profile/change-password`: a new password, confirmed with a code e-mailed to the user. */
export function ChangePasswordPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const queryClient = useQueryClient();
  const info = useQuery(passwordInfoQuery());
  const [form, setForm] = useState(empty);
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [done, setDone] = useState(false);
  const pending = info.data?.hasPendingToken === true;
  const mismatch = form.confirm !== "" && form.confirm !== form.newPassword;
  const ready =
    pending &&
    !mismatch &&
    form.oldPassword !== "" &&
    form.newPassword !== "" &&
    form.confirm !== "" &&
    form.verifyCode !== "";

  useEffect(() => {
    if (!done) return;
    const timer = window.setTimeout(() => setDone(false), 3_000);
    return () => window.clearTimeout(timer);
  }, [done]);

  const refetchInfo = () => queryClient.invalidateQueries({ queryKey: ["change-password-info"] });

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!ready) return;
    setSaving(true);
    setError(null);
    try {
      const response = await sendJson("PUT", "/api/v1/change-password", {
        oldPassword: form.oldPassword,
        newPassword: form.newPassword,
        verifyCode: form.verifyCode,
      });
      if (!response.ok) {
        setError(await answerError(response, "Failed to change password."));
        return;
      }
      flash.success("password_change_success", "Password updated successfully.");
      setForm(empty);
      await refetchInfo();
      setDone(true);
    } catch (failure) {
      setError(failure instanceof Error && failure.message ? failure.message : "Failed to change password.");
    } finally {
      setSaving(false);
    }
  };

  const field = (name: keyof typeof empty) => ({
    value: form[name],
    onChange: (event: { target: { value: string } }) => setForm({ ...form, [name]: event.target.value }),
  });

  return (
    <UserAccountLayout>
      <div className="qv-form-tile qv-form-narrow">
        <form onSubmit={(event) => void submit(event)}>
          {done && (
            <Alert tone="success">
              {t("label.password_updated_successfully", { defaultValue: "Password updated successfully." })}
            </Alert>
          )}
          {error !== null && <Alert tone="error">{error}</Alert>}
          <FormField label={t("label.current_password", { defaultValue: "Current password" })}>
            <Input type="password" autoComplete="current-password" {...field("oldPassword")} />
          </FormField>
          <FormField label={t("label.new_password", { defaultValue: "New password" })}>
            <Input type="password" autoComplete="new-password" {...field("newPassword")} />
          </FormField>
          <FormField
            label={t("label.confirm_new_password", { defaultValue: "Confirm new password" })}
            error={mismatch ? "Passwords do not match." : undefined}
          >
            <Input type="password" autoComplete="new-password" {...field("confirm")} />
          </FormField>
          <VerificationCodeRequest
            info={info.data}
            body={{ dataType: "change_password", oldPassword: form.oldPassword }}
            label="Send verification code"
            disabled={form.oldPassword === ""}
            onSent={refetchInfo}
          />
          <FormField label={t("label.verification_code", { defaultValue: "Verification code" })}>
            <Input autoComplete="one-time-code" disabled={!pending} {...field("verifyCode")} />
          </FormField>
          <Button type="submit" loading={saving} disabled={!ready}>
            {saving ? "Saving…" : "Change password"}
          </Button>
        </form>
      </div>
    </UserAccountLayout>
  );
}
