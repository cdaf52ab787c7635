import { Link, useSearch } from "@tanstack/react-router";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { apiFetch } from "../api/apiFetch";
import { loadPage } from "../api/pageNavigation";
import { AuthLayout } from "./AuthLayout";
import { oncePerLink } from "./oncePerLink";
import { removeStored, writeStored } from "../storage/browserStorage";
import { switchCompany } from "../session/companySwitching";
import { PENDING_INVITE_KEY } from "./signIn";
import { getToken } from "../session/tokenStorage";

type InviteState = "accepting" | "needs-login" | "success" | "error";

/** `/auth/accept-invite`: joins the company an invitation names, signing in first when needed. */
export function AcceptInvitePage() {
  const { t } = useTranslation();
  const { token = "" } = useSearch({ from: "/auth/accept-invite" });
  const [state, setState] = useState<InviteState>(() =>
    token === "" ? "error" : getToken() !== null ? "accepting" : "needs-login",
  );
  const [message, setMessage] = useState("");

  useEffect(() => {
    if (token === "") return;
    if (getToken() === null) {
      writeStored("session", PENDING_INVITE_KEY, String(token));
      return;
    }
    let shown = true;
    void oncePerLink(`accept-invite:${token}`, async (): Promise<{ refused: string | null }> => {
      const response = await apiFetch("/api/v1/company-access/invitations/accept", {
        method: "POST",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify({ token: String(token) }),
      });
      const answer = (await response.json().catch(() => ({}))) as {
        companyId?: unknown;
        message?: unknown;
      };
      if (!response.ok) return { refused: typeof answer.message === "string" ? answer.message : "" };
      removeStored("session", PENDING_INVITE_KEY);
      // An answer that names no company must not become the stored working company.
      const companyId = answer.companyId;
      if (
        (typeof companyId === "number" && Number.isFinite(companyId)) ||
        (typeof companyId === "string" && companyId !== "")
      )
        void switchCompany(companyId);
      else loadPage("/dashboard");
      return { refused: null };
    })
      .catch(() => ({ refused: "" }))
      .then(({ refused }) => {
        if (!shown) return;
        if (refused === null) return setState("success");
        setMessage(refused);
        setState("error");
      });
    return () => {
      shown = false;
    };
  }, [token]);

  return (
    <AuthLayout>
      {state === "accepting" && (
        <p>
          <span className="spinner-border spinner-border-sm me-2" aria-hidden="true" />
          {t("label.accepting_your_invitation", { defaultValue: "Accepting your invitation…" })}
        </p>
      )}
      {state === "needs-login" && (
        <>
          <i className="fa-solid fa-user-lock fa-2x mb-3" aria-hidden="true" />
          <h1 className="h4">{t("label.sign_in_to_accept", { defaultValue: "Sign in to accept" })}</h1>
          <p>Sign in with the email this invite was sent to, then you'll join the company.</p>
          <Link className="btn btn-primary" to="/auth/login">
            {t("label.sign_in", { defaultValue: "Sign in" })}
          </Link>
        </>
      )}
      {state === "success" && (
        <>
          <h1 className="h4">{t("label.invitation_accepted", { defaultValue: "Invitation accepted" })}</h1>
          <p>{t("label.taking_you_to_the_company", { defaultValue: "Taking you to the company…" })}</p>
        </>
      )}
      {state === "error" && (
        <>
          <h1 className="h4">
            {t("label.could_not_accept_invitation", { defaultValue: "Could not accept invitation" })}
          </h1>
          <p>{message || "This invite is invalid, has expired, or was issued to a different email."}</p>
          <Link className="btn btn-secondary" to="/dashboard">
            {t("label.go_to_dashboard", { defaultValue: "Go to dashboard" })}
          </Link>
        </>
      )}
    </AuthLayout>
  );
}
