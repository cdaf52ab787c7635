import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useEffect, useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";
import { AuthLayout } from "./AuthLayout";
import { CaptchaBox } from "./CaptchaBox";
import { postPlain, registerOptionsQuery } from "./registerOptions";
import { secondsUntil } from "./registrationRules";
import { useRecaptcha } from "./useRecaptcha";
import { Alert } from "../ui/Badge";
import { Button } from "../ui/Button";
import { FormField } from "../ui/FormField";
import { Input } from "../ui/Input";

/** `/security/password-reset/`: asks the service to e-mail a reset link. */
export function PasswordResetRequestPage() {
  const { t } = useTranslation();
  const options = useQuery(registerOptionsQuery(300_000));
  const captchaEnabled = options.data?.captchaEnabled === true;
  const captcha = useRecaptcha(options.data?.recaptchaSiteKey, captchaEnabled);
  const [email, setEmail] = useState("");
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const [sentUntil, setSentUntil] = useState<number | null>(null);
  const [waitUntil, setWaitUntil] = useState<number | null>(null);
  const [now, setNow] = useState(() => Date.now());

  useEffect(() => {
    const until = Math.max(sentUntil ?? 0, waitUntil ?? 0);
    if (until <= Date.now()) return;
    const timer = window.setInterval(() => setNow(Date.now()), 1_000);
    return () => window.clearInterval(timer);
  }, [sentUntil, waitUntil]);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setError(null);
    if (captchaEnabled && captcha.token === "") {
      setError(
        t("password_reset.err_captcha", { defaultValue: "Please complete the “I’m not a robot” check." }),
      );
      return;
    }
    setBusy(true);
    try {
      const response = await postPlain("/api/v1/password-reset/request", {
        email,
        captchaToken: captcha.token,
      });
      const answer = (await response.json().catch(() => ({}))) as {
        errors?: { captcha?: string; email?: string };
        retryAfter?: number;
      };
      if (answer.errors) {
        captcha.reset();
        setError(
          answer.errors.captcha ||
            answer.errors.email ||
            t("password_reset.err_generic", {
              defaultValue: "Unable to process your request. Please try again.",
            }),
        );
        return;
      }
      // Only a success shows the sent view; asked to wait, the form says so and counts down.
      if (response.status === 429) {
        setNow(Date.now());
        setWaitUntil(Date.now() + Math.max(0, answer.retryAfter ?? 60) * 1_000);
        return;
      }
      if (!response.ok) {
        setError(
          t("password_reset.err_generic", {
            defaultValue: "Unable to process your request. Please try again.",
          }),
        );
        return;
      }
      setNow(Date.now());
      setSentUntil(Date.now() + Math.max(0, answer.retryAfter ?? 60) * 1_000);
    } catch {
      setError(
        t("password_reset.err_network", { defaultValue: "Could not reach the server. Please try again." }),
      );
    } finally {
      setBusy(false);
    }
  };

  const backToLogin = (
    <p className="mt-3">
      <Link to="/auth/login">{t("label.back_to_login", { defaultValue: "Back to login" })}</Link>
    </p>
  );
  const secondsLeft = sentUntil === null ? 0 : secondsUntil(sentUntil, now);
  const waitLeft = waitUntil === null ? 0 : secondsUntil(waitUntil, now);

  return (
    <AuthLayout showcase="login">
      <h1 className="h3 mb-1">{t("label.forgot_password", { defaultValue: "Forgot password" })}</h1>
      <p className="text-muted">
        {t("label.enter_your_email_to_receive_a_reset_link", {
          defaultValue: "Enter your email to receive a reset link.",
        })}
      </p>
      {sentUntil !== null ? (
        <>
          <Alert tone="success">
            {t("label.if_an_account_with_that_email_exists_a_r", {
              defaultValue: "If an account with that email exists, a reset link has been sent.",
            })}
          </Alert>
          {secondsLeft > 0 && (
            <p className="text-muted">
              {t("password_reset.retry_in", { defaultValue: "You can ask again in" })} {secondsLeft}s
            </p>
          )}
          {backToLogin}
        </>
      ) : (
        <form onSubmit={(event) => void submit(event)}>
          {error !== null && <Alert tone="error">{error}</Alert>}
          {waitLeft > 0 && (
            <Alert tone="warning">
              {t("password_reset.too_soon", {
                defaultValue: "A link was just requested. Please wait before asking again.",
              })}{" "}
              {t("password_reset.retry_in", { defaultValue: "You can ask again in" })} {waitLeft}s
            </Alert>
          )}
          <FormField label={t("label.email", { defaultValue: "Email" })}>
            <Input
              type="email"
              required
              autoFocus
              value={email}
              onChange={(event) => setEmail(event.target.value)}
            />
          </FormField>
          {captchaEnabled && <CaptchaBox attach={captcha.attach} />}
          <Button type="submit" className="w-100" loading={busy} disabled={busy || waitLeft > 0}>
            {busy
              ? t("label.sending", { defaultValue: "Sending…" })
              : t("label.send_reset_link", { defaultValue: "Send Reset Link" })}
          </Button>
          {backToLogin}
        </form>
      )}
    </AuthLayout>
  );
}
