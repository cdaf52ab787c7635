import { Link, useNavigate } from "@tanstack/react-router";
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";
import { siteName } from "../../brands/brand";
import { Button } from "../ui/Button";
import { Alert } from "../ui/Badge";
import { FormField } from "../ui/FormField";
import { Input, PasswordInput } from "../ui/Input";
import { Switch } from "../ui/Switch";
import { AuthLayout } from "./AuthLayout";
import { isDesktopShell } from "../handoff/desktopHandoffBridge";
import { followSignIn, signIn } from "./signIn";
import {
  openBrowserSignup,
  readSignupHandoff,
  SIGNUP_OPENED_KEY,
  SIGNUP_URL_KEY,
  takeSessionNote,
} from "../handoff/signupHandoff";
import { isRemembered } from "../session/tokenStorage";
import { useSignupHandoff } from "../handoff/useSignupHandoff";
import { useOnePress } from "../actions/useOnePress";

/** `/auth/login`: the form; the route signs a sign-out link out and sends a stored session on first. */
export function SignInPage() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const [email, setEmail] = useState("");
  const [password, setPassword] = useState("");
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const [remember, setRemember] = useState(isRemembered);
  const [signupUrl, setSignupUrl] = useState(() => takeSessionNote(SIGNUP_URL_KEY));
  const [openedInBrowser, setOpenedInBrowser] = useState(() => takeSessionNote(SIGNUP_OPENED_KEY) !== null);
  const [restart, setRestart] = useState(0);
  const handoff = useSignupHandoff(restart);
  const pendingCode = handoff === "waiting" ? (readSignupHandoff()?.userCode ?? null) : null;
  const desktop = isDesktopShell();

  const submitPress = useOnePress();
  const submit = (event: FormEvent) => {
    event.preventDefault();
    return submitPress.run(async () => {
      setError(null);
      setBusy(true);
      const result = await signIn(email, password, remember);
      setBusy(false);
      if (!result.ok) setError(result.error);
      else followSignIn(result, (href) => void navigate({ href }));
    });
  };

  const registerInBrowser = async () => {
    const started = await openBrowserSignup();
    if (started.opened) {
      setSignupUrl(null);
      setOpenedInBrowser(true);
      if (started.handoffStarted) setRestart((count) => count + 1);
    } else {
      setSignupUrl(started.url);
    }
  };

  return (
    <AuthLayout showcase="login">
      <h1 className="h3 mb-1">{t("login.title", { defaultValue: "Sign in" })}</h1>
      <p className="text-muted mb-4">
        {t("login.subtitle", { defaultValue: "Sign in to continue to {{siteName}}.", siteName })}
      </p>
      {handoff === "waiting" && (
        <Alert tone="info" icon={<span className="spinner-border spinner-border-sm" aria-hidden="true" />}>
          {t("login.register_waiting_for_browser", {
            defaultValue: "Finish signing up in your browser — this app will log you in automatically.",
          })}
          {pendingCode !== null && (
            <div className="mt-2">
              {t("login.register_handoff_code", {
                defaultValue: "When the sign-up page asks for this app's code, type:",
              })}{" "}
              <strong className="font-monospace fs-5 user-select-all" data-testid="handoff-code">
                {pendingCode}
              </strong>
            </div>
          )}
        </Alert>
      )}
      {handoff === "expired" && (
        <Alert tone="warning">
          {t("login.register_handoff_expired", {
            defaultValue: "That sign-up took too long to come back. If you finished it, just log in below.",
          })}
        </Alert>
      )}
      {handoff === "idle" && openedInBrowser && (
        <Alert tone="info">
          {t("login.register_opened_in_browser", {
            defaultValue:
              "We have opened sign-up in your browser. Come back here and log in once you are done.",
          })}
        </Alert>
      )}
      {signupUrl !== null && (
        <Alert tone="info">
          {t("login.register_open_manually", {
            defaultValue: "Open this address in your browser to sign up:",
          })}{" "}
          <code className="user-select-all">{signupUrl}</code>
        </Alert>
      )}
      {error !== null && (
        <Alert tone="error" onDismiss={() => setError(null)}>
          {error}
        </Alert>
      )}
      <form onSubmit={(event) => void submit(event)} noValidate={false}>
        <FormField label={t("label.email", { defaultValue: "Email" })}>
          <Input
            type="email"
            required
            autoFocus
            autoComplete="email"
            value={email}
            onChange={(event) => setEmail(event.target.value)}
          />
        </FormField>
        <FormField label={t("label.password", { defaultValue: "Password" })}>
          <PasswordInput
            required
            autoComplete="current-password"
            value={password}
            onChange={(event) => setPassword(event.target.value)}
          />
        </FormField>
        <div className="d-flex justify-content-between align-items-center mb-3">
          <Switch
            inline
            label={t("login.remember_me", { defaultValue: "Remember me" })}
            checked={remember}
            onChange={(event) => setRemember(event.target.checked)}
          />
          <Link to="/security/password-reset">
            {t("login.forgot_password", { defaultValue: "Forgot password?" })}
          </Link>
        </div>
        <Button type="submit" className="w-100" loading={busy}>
          {busy
            ? t("login.signing_in", { defaultValue: "Signing in…" })
            : t("login.title", { defaultValue: "Sign in" })}
        </Button>
      </form>
      <p className="mt-4 text-center">
        {t("login.no_account", { defaultValue: "Don't have an account?" })}{" "}
        {desktop ? (
          <button
            type="button"
            className="btn btn-link p-0 align-baseline"
            onClick={() => void registerInBrowser()}
          >
            {t("login.register_link", { defaultValue: "Register" })}
          </button>
        ) : (
          <Link to="/auth/register">{t("login.register_link", { defaultValue: "Register" })}</Link>
        )}
      </p>
    </AuthLayout>
  );
}
