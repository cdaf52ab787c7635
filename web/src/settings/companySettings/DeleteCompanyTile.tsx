import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { FormSection } from "../../foundation/ui/FormSection";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { deleteInfoQuery, lifecycleKeys, postForOutcome } from "../api/companyLifecycle";
import { useSendCode } from "./useSendCode";
import { VerificationCodeStep } from "./VerificationCodeStep";

/** Schedules the company's deletion after a month of grace, after an e-mailed code. */
export function DeleteCompanyTile() {
  const { t } = useTranslation();
  const flash = useFlash();
  const queryClient = useQueryClient();
  const info = useQuery(deleteInfoQuery());
  const code = useSendCode("delete_company", lifecycleKeys.deleteInfo);
  const [running, setRunning] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [scheduled, setScheduled] = useState<string | null>(null);
  const failed = t("label.could_not_schedule_deletion", { defaultValue: "Could not schedule the deletion." });

  const schedule = async (verifyCode: string) => {
    setRunning(true);
    setError(null);
    try {
      // An answer that names an error is a failure: the code step stays for another try.
      const outcome = await postForOutcome("/api/v1/company-delete", { verifyCode });
      if (!outcome.ok) {
        setError(outcome.error ?? failed);
        return;
      }
      const message =
        typeof outcome.body.msg === "string" && outcome.body.msg !== "" ? outcome.body.msg : null;
      setScheduled(message ?? t("label.deletion_scheduled", { defaultValue: "Deletion scheduled." }));
      flash.success("company_delete_scheduled", "Deletion scheduled.");
      await queryClient.invalidateQueries({ queryKey: lifecycleKeys.deleteInfo });
    } catch (failure) {
      setError(failure instanceof Error ? failure.message : failed);
    } finally {
      setRunning(false);
    }
  };

  let step;
  if (scheduled !== null) step = <Alert tone="success">{scheduled}</Alert>;
  else if (!info.data?.hasPendingToken)
    step = (
      <>
        <p>
          {t("label.delete_company_begin", {
            defaultValue:
              "To begin the deletion process, request a verification code. A code will be sent to your registered email address.",
          })}
        </p>
        {code.error && <Alert tone="error">{code.error}</Alert>}
        <button type="button" className="btn btn-outline-danger" disabled={code.sending} onClick={code.send}>
          {code.sending
            ? t("label.sending", { defaultValue: "Sending…" })
            : t("label.request_verification_code", { defaultValue: "Request verification code" })}
        </button>
      </>
    );
  else
    step = (
      <>
        {code.sent && (
          <Alert tone="success">
            {t("label.verification_code_sent", { defaultValue: "Verification code sent to your email." })}
          </Alert>
        )}
        <p className="small">
          {t("label.a_verification_code_was_sent", {
            defaultValue: "A verification code was sent to your email.",
          })}
          {info.data.tokenEndAt && (
            <>
              {t("label.valid_until", { defaultValue: " Valid until " })}
              {info.data.tokenEndAt}.
            </>
          )}
        </p>
        <VerificationCodeStep
          error={error}
          running={running}
          onConfirm={schedule}
          confirmLabel={t("label.schedule_deletion", { defaultValue: "Schedule this company for deletion" })}
        >
          <p className="small text-muted">
            {t("label.delete_grace_note", {
              defaultValue:
                "Your company stays available for one month. Sign in any time before then and it is kept — nothing is removed until the month has passed.",
            })}
          </p>
        </VerificationCodeStep>
      </>
    );

  return (
    <div className="border border-danger rounded">
      <FormSection tile title={t("label.delete_company_account", { defaultValue: "Delete Company Account" })}>
        <Alert tone="error">
          <strong>{t("label.warning", { defaultValue: "Warning:" })}</strong>
          {t("label.delete_company_warning", {
            defaultValue:
              " This action permanently deletes your company account, all data, users, and documents. This cannot be undone.",
          })}
        </Alert>
        {step}
      </FormSection>
    </div>
  );
}
