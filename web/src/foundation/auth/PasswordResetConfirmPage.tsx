import { Link, useParams } from "@tanstack/react-router";
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";
import { AuthLayout } from "./AuthLayout";
import { postPlain } from "./registerOptions";
import { Alert } from "../ui/Badge";
import { Button } from "../ui/Button";
import { FormField } from "../ui/FormField";
import { PasswordInput } from "../ui/Input";

/** `/security/password-reset/$token`: sets a new password with the e-mailed link. */
export function PasswordResetConfirmPage() {
  const { t } = useTranslation();
  const { token } = useParams({ from: "/security/password-reset/$token" });
  const [password, setPassword] = useState("");
  const [confirm, setConfirm] = useState("");
  const [error, setError] = useState<string | null>(null);
  const [done, setDone] = useState(false);
  const [busy, setBusy] = useState(false);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setError(null);
    if (password !== confirm) {
      setError(t("password_reset.err_mismatch", { defaultValue: "Passwords do not match." }));
      return;
    }
    setBusy(true);
    try {
      const response = await postPlain("/api/v1/password-reset/confirm", { token, password });
      if (response.ok) {
        setDone(true);
        return;
      }
      const answer = (await response.json().catch(() => ({}))) as {
        error?: string;
        errors?: { password?: string };
      };
      setError(
        answer.error ||
          answer.errors?.password ||
          t("password_reset.err_generic", {
            defaultValue: "Unable to reset your password. The link may have expired.",
          }),
      );
    } catch {
      setError(
        t("password_reset.err_network", { defaultValue: "Could not reach the server. Please try again." }),
      );
    } finally {
      setBusy(false);
    }
  };

  return (
    <AuthLayout showcase="login">
      <h1 className="h3 mb-3">{t("label.set_new_password", { defaultValue: "Set New Password" })}</h1>
      {done ? (
        <Alert tone="success">
          {t("label.your_password_has_been_reset_you_can_now", {
            defaultValue: "Your password has been reset. You can now sign in.",
          })}{" "}
          <Link className="btn btn-sm btn-primary" to="/auth/login">
            {t("label.go_to_login", { defaultValue: "Go to login" })}
          </Link>
        </Alert>
      ) : (
        <form onSubmit={(event) => void submit(event)}>
          {error !== null && <Alert tone="error">{error}</Alert>}
          <FormField label={t("label.new_password", { defaultValue: "New Password" })}>
            <PasswordInput
              required
              autoComplete="new-password"
              value={password}
              onChange={(event) => setPassword(event.target.value)}
            />
          </FormField>
          <FormField label={t("label.confirm_password", { defaultValue: "Confirm Password" })}>
            <PasswordInput
              required
              autoComplete="new-password"
              value={confirm}
              onChange={(event) => setConfirm(event.target.value)}
            />
          </FormField>
          <Button type="submit" className="w-100" loading={busy}>
            {busy
              ? t("label.saving", { defaultValue: "Saving…" })
              : t("password_reset.submit", { defaultValue: "Reset password" })}
          </Button>
        </form>
      )}
      <p className="mt-3">
        <Link to="/auth/login">{t("label.back_to_login", { defaultValue: "Back to login" })}</Link>
      </p>
    </AuthLayout>
  );
}
