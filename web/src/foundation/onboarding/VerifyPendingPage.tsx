import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { apiFetch } from "../api/apiFetch";
import { Alert } from "../ui/Badge";
import { Button } from "../ui/Button";
import { AuthLayout } from "../auth/AuthLayout";
import { fetchMe, meQuery } from "../session/currentUser";
import { safeVerifyLink } from "../auth/registrationRules";
import { SignedInAs } from "../frame/user/SignedInAs";
import { useOnePress } from "../actions/useOnePress";

type Note = { tone: "success" | "warning"; text: string } | null;

/** `/onboarding/verify`: the signed-in user still has to confirm the e-mail address. */
export function VerifyPendingPage() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { data: user } = useQuery(meQuery());
  const [checking, setChecking] = useState(false);
  const [sending, setSending] = useState(false);
  const [note, setNote] = useState<Note>(null);
  const verifyLink = safeVerifyLink(user?.verifyUrl, window.location.origin);

  const check = async () => {
    setChecking(true);
    setNote(null);
    const fresh = await fetchMe(true);
    setChecking(false);
    if (fresh?.registerConfirmed) {
      await navigate({ to: fresh.hasCompany ? "/dashboard" : "/onboarding/company" });
      return;
    }
    setNote({
      tone: "warning",
      text: t("onboarding.verify.not_yet", {
        defaultValue: "Not verified yet — click the link in your email, then check again.",
      }),
    });
  };

  const resendPress = useOnePress();
  const resend = () =>
    resendPress.run(async () => {
      setSending(true);
      setNote(null);
      const failed = {
        tone: "warning" as const,
        text: t("onboarding.verify.resend_failed", {
          defaultValue: "Could not resend the email. Please try again.",
        }),
      };
      try {
        const response = await apiFetch("/api/v1/register/resend-verification", { method: "POST" });
        setNote(
          response.ok
            ? {
                tone: "success",
                text: t("onboarding.verify.resent", { defaultValue: "Verification email sent." }),
              }
            : failed,
        );
      } catch {
        setNote(failed);
      } finally {
        setSending(false);
      }
    });

  return (
    <AuthLayout>
      <h1 className="h4">{t("onboarding.verify.title", { defaultValue: "Verify your email" })}</h1>
      <SignedInAs
        message={(email) => t("onboarding.verify.signed_in_as", { defaultValue: "Sent to {{email}}", email })}
      />
      <p>
        {t("onboarding.verify.body", {
          defaultValue:
            "We've emailed you a verification link. Click it to continue setting up your account.",
        })}
      </p>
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
      {note !== null && <Alert tone={note.tone}>{note.text}</Alert>}
      <div className="d-flex gap-2">
        <Button loading={checking} onClick={() => void check()}>
          {checking
            ? t("common.checking", { defaultValue: "Checking…" })
            : t("onboarding.verify.continue", { defaultValue: "I've verified — continue" })}
        </Button>
        <Button variant="secondary" loading={sending} onClick={() => void resend()}>
          {sending
            ? t("common.sending", { defaultValue: "Sending…" })
            : t("onboarding.verify.resend", { defaultValue: "Resend email" })}
        </Button>
      </div>
    </AuthLayout>
  );
}
