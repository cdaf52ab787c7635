import type { ReactNode } from "react";
import { siteName } from "../../brands/brand";
import { toApiUrl } from "../api/apiOrigin";
import { LanguagePicker } from "../frame/menus/LanguagePicker";
import { AuthShowcase, type AuthShowcaseVariant } from "./AuthShowcase";
import "./auth.css";

export type AuthLayoutProps = {
  children: ReactNode;
  wide?: boolean;
  showcase?: AuthShowcaseVariant;
};

/** The frame of every page before sign-in: logo and content, with the showcase beside it when asked. */
export function AuthLayout({ children, wide = false, showcase }: AuthLayoutProps) {
  const content = (
    <div className={["auth-content", wide && "auth-content--wide"].filter(Boolean).join(" ")}>
      <img className="auth-logo" src={toApiUrl("/images/logo.svg")} alt={siteName} />
      {children}
    </div>
  );
  const language = (
    <div className="auth-shell__language">
      <LanguagePicker />
    </div>
  );
  if (showcase === undefined) {
    return (
      <div className="auth-shell bg-qv-muted">
        {language}
        {content}
      </div>
    );
  }
  return (
    <div className="auth-split">
      <div className="auth-split__form auth-shell bg-qv-surface">
        {language}
        {content}
      </div>
      <AuthShowcase variant={showcase} />
    </div>
  );
}
