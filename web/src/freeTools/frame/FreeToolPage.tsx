import type { ReactNode } from "react";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { siteName } from "../../brands/brand";
import { toApiUrl } from "../../foundation/api/apiOrigin";
import { AppFooter } from "../../foundation/frame/footer/AppFooter";
import { getToken } from "../../foundation/session/tokenStorage";
import { FreeToolLinks } from "./FreeToolLinks";
import "./freeTools.css";

export type FreeToolPageProps = {
  title: ReactNode;
  intro: ReactNode;
  children: ReactNode;
  after?: ReactNode;
  wide?: boolean;
};

/** Whether a token is held; nothing else about the sign-in is checked on the free pages. */
export function useSignedIn(): boolean {
  const [signedIn] = useState(() => getToken() !== null);
  return signedIn;
}

/** The frame of a free tool: its own top bar, heading, the tool, the other tools and the footer. */
export function FreeToolPage({ title, intro, children, after, wide = false }: FreeToolPageProps) {
  const { t } = useTranslation();
  const signedIn = useSignedIn();
  return (
    <div className={wide ? "fig container-fluid fig-wide" : "fig container"}>
      <header className="fig-top d-flex align-items-center gap-2 py-3">
        <img src={toApiUrl("/images/logo.svg")} height={28} alt={siteName} />
        <div className="ms-auto d-flex align-items-center gap-2">
          {signedIn ? (
            <a href="/dashboard">{t("free_invoice.to_dashboard", { defaultValue: "Your dashboard" })}</a>
          ) : (
            <>
              <a href="/auth/login">{t("label.sign_in", { defaultValue: "Sign in" })}</a>
              <a className="btn btn-primary btn-sm" href="/auth/register">
                {t("free_invoice.register", { defaultValue: "Create a free account" })}
              </a>
            </>
          )}
        </div>
      </header>
      <h1 className="h3">{title}</h1>
      <p className="text-muted">{intro}</p>
      {children}
      {after}
      <FreeToolLinks currentPath={window.location.pathname} />
      <AppFooter />
    </div>
  );
}
