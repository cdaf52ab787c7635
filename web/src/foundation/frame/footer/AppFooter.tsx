import "./footer.css";
import { Link } from "@tanstack/react-router";
import { Fragment, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { apiDocumentationUrl, privacyPolicyUrl, siteName, termsUrl } from "../../../brands/brand";
import { openExternalUrl } from "../../desktop/externalUrl";
import { getToken } from "../../session/tokenStorage";
import { useConfirm } from "../../ui/ConfirmProvider";
import { clearAnalyticsConsent, isAnalyticsDecided } from "../analyticsConsent";

/** Links, the analytics choice and the rights notice at the foot of every signed-in page. */
export function AppFooter() {
  const { t } = useTranslation();
  const confirm = useConfirm();
  const [signedIn] = useState(() => getToken() !== null);
  const [decided] = useState(isAnalyticsDecided);

  const changeAnalytics = async () => {
    const confirmed = await confirm({
      title: t("label.analytics_reset_title", { defaultValue: "Change your analytics choice?" }),
      body: t("label.analytics_reset_body", {
        defaultValue: "The page will reload so we can stop or start collecting, and we will ask you again.",
      }),
      confirmLabel: t("label.analytics_reset_confirm", { defaultValue: "Reload and ask me" }),
    });
    if (!confirmed) return;
    clearAnalyticsConsent();
    window.location.reload();
  };

  const outside = (key: string, text: string, url: string) => (
    <button type="button" className="app-footer-link btn btn-link" onClick={() => void openExternalUrl(url)}>
      {t(key, { defaultValue: text })}
    </button>
  );

  const links: ReactNode[] = [
    ...(signedIn
      ? [
          <Link key="helpdesk" className="app-footer-link" to="/helpdesk">
            {t("label.helpdesk_contact", { defaultValue: "Helpdesk / Contact" })}
          </Link>,
          <Link key="feature" className="app-footer-link" to="/feature-request">
            {t("label.feature_request", { defaultValue: "Feature request" })}
          </Link>,
        ]
      : []),
    <Fragment key="privacy">{outside("label.privacy", "Privacy", privacyPolicyUrl)}</Fragment>,
    <Fragment key="api">{outside("label.api_docs", "API", apiDocumentationUrl)}</Fragment>,
    <Fragment key="terms">{outside("label.terms", "Terms", termsUrl)}</Fragment>,
    ...(signedIn
      ? []
      : [
          <a key="sign-in" className="app-footer-link" href="/auth/login">
            {t("label.sign_in", { defaultValue: "Sign in" })}
          </a>,
          <a key="register" className="app-footer-link" href="/auth/register">
            <strong>{t("label.create_free_account", { defaultValue: "Create a free account" })}</strong>
          </a>,
        ]),
    ...(decided
      ? [
          <button
            key="analytics"
            type="button"
            className="app-footer-link btn btn-link"
            onClick={() => void changeAnalytics()}
          >
            {t("label.analytics_preferences", { defaultValue: "Analytics" })}
          </button>,
        ]
      : []),
  ];

  return (
    <footer className="app-footer">
      <nav className="app-footer-links">
        {links.map((link, index) => (
          <Fragment key={index}>
            {index > 0 && <span className="app-footer-sep">-</span>}
            {link}
          </Fragment>
        ))}
      </nav>
      <div className="app-footer-copy">
        © {new Date().getFullYear()} {siteName}. All rights reserved.
      </div>
    </footer>
  );
}
