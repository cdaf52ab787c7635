import { Link } from "@tanstack/react-router";
import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { toApiUrl } from "../api/apiOrigin";
import { loadPage } from "../api/pageNavigation";
import { AuthLayout } from "./AuthLayout";
import { clearSession } from "../session/clearSession";
import { switchCompany } from "../session/companySwitching";
import { storeToken } from "../session/storeToken";

/** `/auth/hop`: signs in with a signed, one-minute link from the other brand's site. */
export function BrandHopPage() {
  const { t } = useTranslation();
  // The fragment is read once; its `company` names where to go, the rest is the signed hop.
  const [hop] = useState(() => {
    const params = new URLSearchParams(window.location.hash.replace(/^#/, ""));
    const company = params.get("company");
    params.delete("company");
    return { company, params };
  });
  const [failed, setFailed] = useState(() => !hop.params.has("hash"));
  const started = useRef(false);

  useEffect(() => {
    if (started.current) return;
    started.current = true;
    // The signed parameters leave the address (and the history) at once.
    window.history.replaceState(window.history.state, "", window.location.pathname);
    if (!hop.params.has("hash")) return;
    const { company, params } = hop;
    void (async () => {
      try {
        const response = await fetch(toApiUrl("/api/v1/auth/brand-hop/check"), {
          method: "POST",
          credentials: "include",
          headers: { Accept: "application/json", "Content-Type": "application/x-www-form-urlencoded" },
          body: params.toString(),
        });
        const answer = (await response.json().catch(() => ({}))) as { token?: unknown };
        if (!response.ok || typeof answer.token !== "string" || answer.token === "") {
          setFailed(true);
          return;
        }
        clearSession();
        storeToken(answer.token, true);
        if (company) void switchCompany(company);
        else loadPage("/");
      } catch {
        setFailed(true);
      }
    })();
  }, [hop]);

  return (
    <AuthLayout>
      {failed ? (
        <>
          <h1 className="h4">{t("hop.error_title", { defaultValue: "This link has expired" })}</h1>
          <p>
            {t("hop.error_body", {
              defaultValue:
                "Links to switch company last one minute and work once. Sign in here to continue.",
            })}
          </p>
          <Link to="/auth/login">{t("common.back_to_login", { defaultValue: "Back to login" })}</Link>
        </>
      ) : (
        <p>
          <span className="spinner-border spinner-border-sm me-2" aria-hidden="true" />
          {t("hop.opening", { defaultValue: "Opening your company…" })}
        </p>
      )}
    </AuthLayout>
  );
}
