import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Badge } from "../ui/Badge";
import { FormSection } from "../ui/FormSection";
import { twoFactorQuery, usernameInfoQuery } from "./userAccountApi";

type RowProps = { label: string; value: ReactNode; action: string; to: string };

function SummaryRow({ label, value, action, to }: RowProps) {
  return (
    <div className="d-flex align-items-center gap-3 py-2 border-bottom">
      <div className="flex-grow-1">
        <div className="small text-muted">{label}</div>
        <div>{value}</div>
      </div>
      <Link to={to} className="btn btn-sm btn-link">
        {action}
      </Link>
    </div>
  );
}

/** The user name, password and two-factor state, each with the way to change it. */
export function SignInSecuritySummary() {
  const { t } = useTranslation();
  const username = useQuery(usernameInfoQuery());
  const twoFactor = useQuery(twoFactorQuery());
  const change = t("label.change", { defaultValue: "Change" });
  const twoFactorValue =
    twoFactor.data === undefined ? (
      "—"
    ) : twoFactor.data.isEnabled ? (
      <Badge tone="success">{t("label.on", { defaultValue: "On" })}</Badge>
    ) : (
      <Badge tone="neutral">{t("label.off", { defaultValue: "Off" })}</Badge>
    );

  return (
    <FormSection tile title={t("label.sign_in_security", { defaultValue: "Sign-in & security" })}>
      <SummaryRow
        label={t("label.username", { defaultValue: "Username" })}
        value={username.data?.currentUsername || "—"}
        action={change}
        to="/profile/change-username"
      />
      <SummaryRow
        label={t("label.password", { defaultValue: "Password" })}
        value="••••••••"
        action={change}
        to="/profile/change-password"
      />
      <SummaryRow
        label={t("label.two_factor_auth", { defaultValue: "Two-factor authentication" })}
        value={twoFactorValue}
        action={t("label.manage", { defaultValue: "Manage" })}
        to="/security/two-factor-auth"
      />
      <Link to="/security/login-history" className="d-inline-block mt-2">
        {t("label.view_login_history", { defaultValue: "View login history" })} →
      </Link>
    </FormSection>
  );
}
