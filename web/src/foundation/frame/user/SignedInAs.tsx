import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { loadPage } from "../../api/pageNavigation";
import { useConfirm } from "../../ui/ConfirmProvider";
import { meQuery } from "../../session/currentUser";
import { logout } from "../../session/logout";

export type SignedInAsProps = { message: (email: string) => string };

/** "Setting up for …" with a way out for someone at another person's session. */
export function SignedInAs({ message }: SignedInAsProps) {
  const { t } = useTranslation();
  const confirm = useConfirm();
  const { data: user } = useQuery(meQuery());
  const [leaving, setLeaving] = useState(false);
  if (!user?.email) return null;

  const signOut = async () => {
    const confirmed = await confirm({
      title: t("auth.sign_out_title", { defaultValue: "Sign out?" }),
      body: t("auth.sign_out_body", {
        defaultValue: "You can sign back in at any time. Anything typed on this page is discarded.",
      }),
      confirmLabel: t("auth.sign_out", { defaultValue: "Sign out" }),
      skippable: true,
    });
    if (!confirmed) return;
    setLeaving(true);
    await logout();
    loadPage("/auth/login");
  };

  return (
    <p className="small text-muted">
      {message(user.email)} ·{" "}
      <button
        type="button"
        className="btn btn-link btn-sm p-0 align-baseline"
        disabled={leaving}
        onClick={() => void signOut()}
      >
        {t("auth.not_you_sign_out", { defaultValue: "Not you? Sign out" })}
      </button>
    </p>
  );
}
