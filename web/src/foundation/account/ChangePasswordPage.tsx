import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../ui/Badge";
import { Button } from "../ui/Button";
import { FormField } from "../ui/FormField";
import { Input } from "../ui/Input";
import { UserAccountLayout } from "./UserAccountLayout";
import { useCodeConfirmedChange } from "./useCodeConfirmedChange";
import { accountKeys, passwordInfoQuery } from "./userAccountApi";
import { VerificationCodeRequest } from "./VerificationCodeRequest";

const empty = { oldPassword: "", newPassword: "", confirm: "", verifyCode: "" };

/** `/profile/change-password`: a new password, confirmed with a code e-mailed to the user. */
export function ChangePasswordPage() {
  const { t } = useTranslation();
  const info = useQuery(passwordInfoQuery());
  const [form, setForm] = useState(empty);
  const { saving, error, done, refetchInfo, submit } = useCodeConfirmedChange({
    infoKey: accountKeys.passwordInfo(),
    path: "/api/v1/change-password",
    failureText: "Failed to change password.",
    flashKey: "password_change_success",
    flashText: "Password updated successfully.",
  });
  const pending = info.data?.hasPendingToken === true;
  const mismatch = form.confirm !== "" && form.confirm !== form.newPassword;
  const ready =
    pending &&
    !mismatch &&
    form.oldPassword !== "" &&
    form.newPassword !== "" &&
    form.confirm !== "" &&
    form.verifyCode !== "";

  const field = (name: keyof typeof empty) => ({
    value: form[name],
    onChange: (event: { target: { value: string } }) => setForm({ ...form, [name]: event.target.value }),
  });

  return (
    <UserAccountLayout>
      <div className="qv-form-tile qv-form-narrow">
        <form
          onSubmit={(event) =>
            void submit(
              event,
              ready,
              { oldPassword: form.oldPassword, newPassword: form.newPassword, verifyCode: form.verifyCode },
              () => setForm(empty),
            )
          }
        >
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
