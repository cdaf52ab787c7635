import { Link, useSearch } from "@tanstack/react-router";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { AuthLayout } from "./AuthLayout";
import { oncePerLink } from "./oncePerLink";
import { postPlain } from "./registerOptions";

type SenderState = "confirming" | "success" | "error";

/** `/auth/confirm-sender`: confirms a company's sending address from its e-mailed link. */
export function ConfirmSenderPage() {
  const { t } = useTranslation();
  const { token = "" } = useSearch({ from: "/auth/confirm-sender" });
  const [state, setState] = useState<SenderState>(token ? "confirming" : "error");
  const [sender, setSender] = useState("");

  useEffect(() => {
    if (!token) return;
    let shown = true;
    void oncePerLink(`confirm-sender:${token}`, async () => {
      const response = await postPlain("/api/v1/email-senders/confirm", { token });
      if (!response.ok) return null;
      // The address is confirmed once the service says so; an unreadable answer only lacks the name.
      const answer = (await response.json().catch(() => ({}))) as { senderFrom?: unknown };
      return typeof answer.senderFrom === "string" ? answer.senderFrom : "";
    })
      .catch(() => null)
      .then((confirmed) => {
        if (!shown) return;
        if (confirmed === null) return setState("error");
        setSender(confirmed);
        setState("success");
      });
    return () => {
      shown = false;
    };
  }, [token]);

  const openApp = <Link to="/">{t("confirm_sender.open_app", { defaultValue: "Open the app" })}</Link>;
  return (
    <AuthLayout>
      {state === "confirming" && (
        <p>{t("confirm_sender.confirming", { defaultValue: "Confirming the sender address…" })}</p>
      )}
      {state === "success" && (
        <>
          <h1 className="h4">
            {t("confirm_sender.success_title", { defaultValue: "Sender address confirmed" })}
          </h1>
          <p>
            {t("confirm_sender.success_body", {
              defaultValue: "{{email}} can now be used to send email. You can close this tab.",
              email: sender,
            })}
          </p>
          {openApp}
        </>
      )}
      {state === "error" && (
        <>
          <h1 className="h4">{t("confirm_sender.error_title", { defaultValue: "Confirmation failed" })}</h1>
          <p>
            {t("confirm_sender.error_body", {
              defaultValue:
                "This link is invalid or has been replaced by a newer one. Open the most recent confirmation email, or resend it from Settings → Email senders.",
            })}
          </p>
          {openApp}
        </>
      )}
    </AuthLayout>
  );
}
