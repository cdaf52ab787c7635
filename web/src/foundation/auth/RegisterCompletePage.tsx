import { useQuery } from "@tanstack/react-query";
import { Link, useSearch } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../ui/Badge";
import { Button } from "../ui/Button";
import { AuthLayout } from "./AuthLayout";
import { readStored } from "../storage/browserStorage";
import { CaptchaBox } from "./CaptchaBox";
import { postPlain, registerOptionsQuery } from "./registerOptions";
import { safeVerifyLink } from "./registrationRules";
import {
  dropResendGrant,
  readResendGrant,
  readResendUntil,
  storeResendUntil,
  VERIFY_URL_KEY,
} from "./registrationStorage";
import { hasRememberedHandoffId } from "../handoff/signupHandoff";
import { useCountdown } from "./useCountdown";
import { useRecaptcha } from "./useRecaptcha";

/** `/auth/register-complete`: check your inbox, with a guarded resend. */
export function RegisterCompletePage() {
  const { t } = useTranslation();
  const search = useSearch({ from: "/auth/register-complete" });
  const email = search.email ?? "";
  const [fromDesktop] = useState(hasRememberedHandoffId);
  const verifyLink = safeVerifyLink(
    search.verifyUrl ?? readStored("session", VERIFY_URL_KEY),
    window.location.origin,
  );
  const options = useQuery({ ...registerOptionsQuery(), enabled: email !== "" });
  const [grant, setGrant] = useState(() => readResendGrant(email));
  const captchaNeeded = options.data?.captchaEnabled === true && grant === "";
  const captcha = useRecaptcha(options.data?.recaptchaSiteKey, captchaNeeded);
  const [secondsLeft, setUntil] = useCountdown(() => readResendUntil(email));
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [sent, setSent] = useState(false);
  const failed = () =>
    t("register_complete.err_failed", { defaultValue: "Could not resend the email. Please try again." });

  const resend = async () => {
    setError(null);
    setSent(false);
    if (captchaNeeded && captcha.token === "") {
      setError(
        t("register_complete.err_captcha", { defaultValue: "Please complete the “I’m not a robot” check." }),
      );
      return;
    }
    setBusy(true);
    try {
      const response = await postPlain("/api/v1/register/resend-confirmation", {
        email,
        captchaToken: captcha.token,
        resendGrant: grant,
      });
      const answer = (await response.json()) as {
        errors?: { captcha?: string; email?: string };
        retryAfter?: number;
      };
      captcha.reset();
      if (answer.errors) {
        if (answer.errors.captcha && grant !== "") {
          dropResendGrant(email);
          setGrant("");
          setError(
            t("register_complete.err_grant_expired", {
              defaultValue:
                "You have been on this page a while. Please complete the check below and try again.",
            }),
          );
        } else {
          setError(answer.errors.captcha || answer.errors.email || failed());
        }
        return;
      }
      // The wait starts only when a mail went out or the service asks for one; a failure
      // leaves the button free to try again at once.
      if (response.ok || response.status === 429) {
        const next = Date.now() + Math.max(0, answer.retryAfter ?? 60) * 1_000;
        storeResendUntil(email, next);
        setUntil(next);
      }
      if (response.ok) setSent(true);
      else if (response.status === 429)
        setError(
          t("register_complete.err_too_soon", {
            defaultValue: "An email was just requested. Please wait before trying again.",
          }),
        );
      else setError(failed());
    } catch {
      setError(failed());
    } finally {
      setBusy(false);
    }
  };

  return (
    <AuthLayout>
      <h1 className="h4">{t("register_complete.title", { defaultValue: "Check your inbox" })}</h1>
      {email !== "" && (
        <p>
          {t("register_complete.sent_to", {
            defaultValue: "We've sent a confirmation email to {{email}}.",
            email,
          })}
        </p>
      )}
      <p>
        {t("register_complete.click_link", {
          defaultValue: "Click the link in the email to activate your account.",
        })}
      </p>
      {fromDesktop && (
        <Alert tone="info">
          {t("register_complete.handoff_waiting", {
            defaultValue:
              "You started this from the app. Click the link and the app signs you in there — you can close this tab afterwards.",
          })}
        </Alert>
      )}
      {verifyLink !== null && (
        <Alert tone="info" icon={<i className="fa-solid fa-flask" aria-hidden="true" />}>
          <div>
            {t("onboarding.verify.local_hint", {
              defaultValue: "This is a local development server, so no email is sent.",
            })}
          </div>
          <a href={verifyLink}>
            {t("onboarding.verify.local_link", { defaultValue: "Click here to verify your email" })}
          </a>
        </Alert>
      )}
      {email !== "" && (
        <>
          <p className="text-muted">
            {t("register_complete.not_arrived", {
              defaultValue: "Didn't get it? Check your spam folder, or send it again.",
            })}
          </p>
          {error !== null && <Alert tone="error">{error}</Alert>}
          {sent && (
            <Alert tone="success">
              {t("register_complete.resent", {
                defaultValue:
                  "Sent. If that address has an account awaiting confirmation, the email is on its way.",
              })}
            </Alert>
          )}
          {captchaNeeded && <CaptchaBox attach={captcha.attach} />}
          <Button
            variant="secondary"
            disabled={busy || secondsLeft > 0}
            loading={busy}
            onClick={() => void resend()}
          >
            {secondsLeft > 0
              ? t("register_complete.resend_in", {
                  defaultValue: "Resend in {{seconds}}s",
                  seconds: secondsLeft,
                })
              : t("register_complete.resend", { defaultValue: "Resend confirmation email" })}
          </Button>
        </>
      )}
      <p className="mt-4">
        <Link to="/auth/login">{t("common.back_to_login", { defaultValue: "Back to login" })}</Link>
      </p>
    </AuthLayout>
  );
}
