import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { apiFetch } from "../api/apiFetch";
import { readApiError } from "../api/apiError";
import { loadPage } from "../api/pageNavigation";
import { Alert } from "../ui/Badge";
import { Button } from "../ui/Button";
import { FormField } from "../ui/FormField";
import { Input } from "../ui/Input";
import { AuthLayout } from "../auth/AuthLayout";
import { meQuery } from "../session/currentUser";
import { handoffDeepLink } from "./handoffCodes";
import { logout } from "../session/logout";

export type HandoffClaimPageProps = { handoffId: string };

type ClaimState = "idle" | "working" | "pending" | "ready";

/** In the browser, already signed in: hands this account to the desktop app that asked. */
export function HandoffClaimPage({ handoffId }: HandoffClaimPageProps) {
  const { t } = useTranslation();
  const { data: user } = useQuery(meQuery());
  const [state, setState] = useState<ClaimState>("idle");
  const [error, setError] = useState<string | null>(null);
  const [userCode, setUserCode] = useState("");

  const claim = async () => {
    if (userCode.trim() === "") {
      setError(t("handoff.code_required", { defaultValue: "Type the code that your desktop app shows." }));
      return;
    }
    setState("working");
    setError(null);
    try {
      const response = await apiFetch("/api/v1/auth/handoff/claim", {
        method: "POST",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify({ handoffId, userCode: userCode.trim() }),
      });
      if (!response.ok) throw await readApiError(response);
      // The claim was accepted: an answer that cannot be read counts as "ready", not as a failure.
      const answer = (await response.json().catch(() => ({}))) as { status?: unknown };
      setState(answer.status === "pending" ? "pending" : "ready");
    } catch (failure) {
      setState("idle");
      const message = failure instanceof Error ? failure.message : "";
      setError(
        message || t("handoff.failed", { defaultValue: "Could not reach the server. Please try again." }),
      );
    }
  };

  const otherAccount = async () => {
    await logout();
    loadPage(`/auth/register?handoff=${encodeURIComponent(handoffId)}`);
  };

  return (
    <AuthLayout>
      <h1 className="h4">{t("handoff.title", { defaultValue: "Your desktop app is waiting" })}</h1>
      {state === "ready" && (
        <>
          <p>
            {t("handoff.ready_body", {
              defaultValue: "Done — you can close this tab. The app is signing you in now.",
            })}
          </p>
          <a className="btn btn-primary" href={handoffDeepLink(handoffId)}>
            {t("verify.handoff_open", { defaultValue: "Open the app now" })}
          </a>
        </>
      )}
      {state === "pending" && (
        <p>
          {t("handoff.pending_body", {
            defaultValue:
              "Almost — confirm your email address first, using the link we sent you. The app will sign itself in the moment you do.",
          })}
        </p>
      )}
      {(state === "idle" || state === "working") && (
        <>
          <p>
            {user?.email
              ? t("handoff.signed_in_as", {
                  defaultValue:
                    "You are already signed in here as {{email}}. Continue, and the app will be signed in to that account.",
                  email: user.email,
                })
              : t("handoff.signed_in", {
                  defaultValue:
                    "You are already signed in here. Continue, and the app will be signed in to this account.",
                })}
          </p>
          <Alert tone="warning">
            {t("handoff.only_your_app", {
              defaultValue:
                "Continue only if you started this sign-up from the desktop app yourself and it shows a code. Whoever runs that app will be signed in to your account. If someone sent you this link, do not continue.",
            })}
          </Alert>
          {error !== null && <Alert tone="error">{error}</Alert>}
          <form
            noValidate
            onSubmit={(event) => {
              event.preventDefault();
              void claim();
            }}
          >
            <FormField label={t("handoff.code_label", { defaultValue: "Code shown in the desktop app" })}>
              <Input
                name="userCode"
                autoComplete="off"
                autoCapitalize="characters"
                spellCheck={false}
                placeholder="XXXX-XXXX"
                value={userCode}
                onChange={(event) => setUserCode(event.target.value)}
              />
            </FormField>
            <div className="d-flex gap-2">
              <Button type="submit" loading={state === "working"}>
                {t("handoff.continue", { defaultValue: "Continue in the app" })}
              </Button>
              <Button variant="ghost" disabled={state === "working"} onClick={() => void otherAccount()}>
                {t("handoff.other_account", { defaultValue: "Use a different account" })}
              </Button>
            </div>
          </form>
        </>
      )}
    </AuthLayout>
  );
}
