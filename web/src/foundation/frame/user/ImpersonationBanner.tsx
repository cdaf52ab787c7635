import "./impersonationBanner.css";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../../ui/Button";
import { endImpersonation, getImpersonatedUser } from "../../session/impersonation";

export type ImpersonationBannerProps = {
  /** The user whose impersonation was refused at start, or null. */
  refusedUser: string | null;
};

/** The banner of an impersonation: who is being acted as, or whose impersonation was refused. */
export function ImpersonationBanner({ refusedUser }: ImpersonationBannerProps) {
  const { t } = useTranslation();
  const [refused, setRefused] = useState(refusedUser);
  const [leaving, setLeaving] = useState(false);
  const user = getImpersonatedUser();
  // The user's value goes in after translation, so a translation cannot change how it shows.
  const fill = (text: string, email: string) => text.split("{{email}}").join(email);

  if (refused !== null) {
    return (
      <div
        className="qv-impersonation qv-impersonation--refused alert alert-warning d-flex align-items-center gap-2 m-0 rounded-0"
        role="alert"
      >
        <i className="fa-solid fa-user-secret" aria-hidden="true" />
        <span className="flex-grow-1">
          {fill(
            t("label.impersonation_refused", {
              defaultValue:
                "Could not open the account of {{email}}: it is not a login, or you may not impersonate it. You are in your own account.",
              email: "{{email}}",
            }),
            refused,
          )}
        </span>
        <Button variant="ghost" size="sm" onClick={() => setRefused(null)}>
          {t("label.dismiss", { defaultValue: "Dismiss" })}
        </Button>
      </div>
    );
  }
  if (user === null) return null;
  return (
    <div
      className="qv-impersonation alert alert-danger d-flex align-items-center gap-2 m-0 rounded-0"
      role="alert"
    >
      <i className="fa-solid fa-user-secret" aria-hidden="true" />
      <span className="flex-grow-1">
        {fill(
          t("label.impersonating_banner", {
            defaultValue: "You are viewing the account of {{email}}. Anything you do is recorded as them.",
            email: "{{email}}",
          }),
          user,
        )}
      </span>
      <Button
        variant="danger"
        size="sm"
        disabled={leaving}
        onClick={() => {
          setLeaving(true);
          void endImpersonation();
        }}
      >
        {leaving
          ? t("label.impersonation_leaving", { defaultValue: "Leaving…" })
          : t("label.impersonation_leave", { defaultValue: "Return to my account" })}
      </Button>
    </div>
  );
}
