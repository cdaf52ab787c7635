import { Link, useSearch } from "@tanstack/react-router";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { loadPage } from "../api/pageNavigation";
import { AuthLayout } from "./AuthLayout";
import { oncePerLink } from "./oncePerLink";
import { resetMeCache } from "../session/currentUser";
import { handoffDeepLink } from "../handoff/handoffCodes";
import { postPlain } from "./registerOptions";
import { takeRememberedHandoffId } from "../handoff/signupHandoff";
import { storeToken } from "../session/storeToken";

type VerifyState = "verifying" | "handoff" | "handoff-stale" | "success" | "error";
/** What the verification led to; a signed-in registration stays "verifying" while the app loads. */
type VerifyOutcome = { state: VerifyState; appLink?: string };

/** `/auth/verify`: confirms the e-mail address of a registration, once per page. */
export function VerifyEmailPage() {
  const { t } = useTranslation();
  const { token = "" } = useSearch({ from: "/auth/verify" });
  const [state, setState] = useState<VerifyState>(token ? "verifying" : "error");
  const [appLink, setAppLink] = useState("");

  useEffect(() => {
    if (!token) return;
    let shown = true;
    // What the answer leads to is done once (a token stored, the handoff taken); a page drawn
    // again meanwhile shows the same outcome.
    void oncePerLink(`verify:${token}`, async (): Promise<VerifyOutcome> => {
      const response = await postPlain("/api/v1/register/verify", { token });
      if (!response.ok) return { state: "error" };
      const answer = (await response.json().catch(() => ({}))) as {
        handoffClaimed?: unknown;
        token?: unknown;
      };
      if (answer.handoffClaimed === true)
        return { state: "handoff", appLink: handoffDeepLink(takeRememberedHandoffId()) };
      if (typeof answer.token === "string" && answer.token !== "") {
        storeToken(answer.token, true);
        resetMeCache();
        loadPage("/");
        return { state: "verifying" };
      }
      return { state: takeRememberedHandoffId() !== null ? "handoff-stale" : "success" };
    })
      .catch((): VerifyOutcome => ({ state: "error" }))
      .then((outcome) => {
        if (!shown) return;
        if (outcome.appLink !== undefined) setAppLink(outcome.appLink);
        setState(outcome.state);
      });
    return () => {
      shown = false;
    };
  }, [token]);

  const signInLink = <Link to="/auth/login">{t("login.title", { defaultValue: "Sign in" })}</Link>;
  return (
    <AuthLayout>
      {state === "verifying" && (
        <p>
          <span className="spinner-border spinner-border-sm me-2" aria-hidden="true" />
          {t("verify.verifying", { defaultValue: "Verifying your email…" })}
        </p>
      )}
      {(state === "handoff" || state === "handoff-stale" || state === "success") && (
        <h1 className="h4">{t("verify.success_title", { defaultValue: "Email verified" })}</h1>
      )}
      {state === "handoff" && (
        <>
          <p>
            {t("verify.handoff_signing_in", {
              defaultValue:
                "The app is signing you in now — go back to it to finish setting up your company. You can close this tab.",
            })}
          </p>
          <a className="btn btn-primary" href={appLink}>
            {t("verify.handoff_open", { defaultValue: "Open the app now" })}
          </a>
          <p className="text-muted small mt-2">
            {t("verify.handoff_open_hint", {
              defaultValue: "Nothing happened? Just switch to the app — it signs you in on its own.",
            })}
          </p>
        </>
      )}
      {state === "handoff-stale" && (
        <p>
          {t("verify.handoff_stale", {
            defaultValue:
              "You started this in the app, but this link had already been used, so the app cannot pick your session up. Open it and sign in there.",
          })}{" "}
          {signInLink}
        </p>
      )}
      {state === "success" && (
        <p>
          {t("verify.success_body", { defaultValue: "Sign in to finish setting up your company." })}{" "}
          {signInLink}
        </p>
      )}
      {state === "error" && (
        <>
          <h1 className="h4">{t("verify.error_title", { defaultValue: "Verification failed" })}</h1>
          <p>{t("verify.error_body", { defaultValue: "This link is invalid or has expired." })}</p>
          <Link to="/auth/login">{t("common.back_to_login", { defaultValue: "Back to login" })}</Link>
        </>
      )}
    </AuthLayout>
  );
}
