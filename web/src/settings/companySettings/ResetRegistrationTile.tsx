import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { loadPage } from "../../foundation/api/pageNavigation";
import { Alert } from "../../foundation/ui/Badge";
import { FormSection } from "../../foundation/ui/FormSection";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { lifecycleKeys, postForOutcome, resetInfoQuery, resetPlanQuery } from "../api/companyLifecycle";
import { formatCount, shownResetTables } from "../model/dangerZone";
import { useSendCode } from "./useSendCode";
import { VerificationCodeStep } from "./VerificationCodeStep";

/** Clears the company's business records and restores its defaults, after an e-mailed code. */
export function ResetRegistrationTile() {
  const { t } = useTranslation();
  const flash = useFlash();
  const info = useQuery(resetInfoQuery());
  const pending = info.data?.tokenStartTime !== null && info.data?.tokenStartTime !== undefined;
  const plan = useQuery({ ...resetPlanQuery(), enabled: pending });
  const code = useSendCode("reset_registration", lifecycleKeys.resetInfo);
  const [running, setRunning] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const sentNote = t("label.verification_code_sent", {
    defaultValue: "Verification code sent to your email.",
  });

  const reset = async (verifyCode: string) => {
    setRunning(true);
    setError(null);
    try {
      const outcome = await postForOutcome("/api/v1/account-reset", { verifyCode });
      if (!outcome.ok) {
        setError(outcome.error ?? t("label.reset_failed", { defaultValue: "Reset failed." }));
        return;
      }
      const cleared = typeof outcome.body.cleared === "number" ? outcome.body.cleared : 0;
      flash.success("account_reset_done", "{{count}} records removed and the default set-up restored.", {
        count: formatCount(cleared),
      });
      loadPage("/");
    } catch (failure) {
      setError(
        failure instanceof Error
          ? failure.message
          : t("label.reset_failed", { defaultValue: "Reset failed." }),
      );
    } finally {
      setRunning(false);
    }
  };

  const endTime = info.data?.tokenEndTime;
  return (
    <FormSection tile title={t("label.reset_registration", { defaultValue: "Reset Registration" })}>
      <p>
        {t("label.reset_registration_text", {
          defaultValue:
            "Reset registration clears your registration state and allows you to re-register the account. A verification code will be sent to your email address to confirm this action.",
        })}
      </p>
      <Alert tone="warning">
        <strong>{t("label.note", { defaultValue: "Note:" })}</strong>
        {t("label.reset_registration_note", {
          defaultValue:
            " This action will affect your account registration status. Make sure you understand the implications before proceeding.",
        })}
      </Alert>
      {code.error && <Alert tone="error">{code.error}</Alert>}
      {!pending ? (
        <button type="button" className="btn btn-outline-danger" disabled={code.sending} onClick={code.send}>
          {code.sending
            ? t("label.sending", { defaultValue: "Sending…" })
            : t("label.send_verification_code", { defaultValue: "Send verification code" })}
        </button>
      ) : (
        <>
          {code.sent && <Alert tone="success">{sentNote}</Alert>}
          <p className="small">
            {t("label.a_verification_code_was_sent", {
              defaultValue: "A verification code was sent to your email.",
            })}
            {endTime !== null && endTime !== undefined && (
              <>
                {t("label.valid_until", { defaultValue: " Valid until " })}
                {new Date(endTime * 1000).toLocaleString()}.
              </>
            )}
          </p>
          <VerificationCodeStep
            error={error}
            running={running}
            onConfirm={reset}
            confirmLabel={
              plan.data
                ? t("label.reset_confirm_n", {
                    defaultValue: "Delete {{count}} records and restore the defaults",
                    count: formatCount(plan.data.totalRows),
                  })
                : t("label.reset_confirm", { defaultValue: "Reset this company" })
            }
          >
            {plan.data && (
              <Alert tone="warning">
                <p className="mb-1">
                  {t("label.reset_will_remove", {
                    defaultValue: "This will permanently remove {{count}} records:",
                    count: formatCount(plan.data.totalRows),
                  })}
                </p>
                <ul className="mb-1">
                  {shownResetTables(plan.data.tables).map((table) => (
                    <li key={table.table}>
                      {table.table} — {formatCount(table.rows)}
                    </li>
                  ))}
                </ul>
                <p className="mb-0 small">
                  {t("label.reset_keeps", {
                    defaultValue:
                      "Your login and your access to this company stay, and the default set-up is restored.",
                  })}
                </p>
              </Alert>
            )}
          </VerificationCodeStep>
        </>
      )}
    </FormSection>
  );
}
