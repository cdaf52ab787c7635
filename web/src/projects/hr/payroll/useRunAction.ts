import { useTranslation } from "react-i18next";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { usePayRunAction } from "../api/payroll";
import { runQuestion, type RunAction } from "../model/payroll";
import { useOnePress } from "../../../foundation/actions/useOnePress";

/** Runs a pay-run action: asks first where it must, sends one request at a time and reports the answer. */
export function useRunAction() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const action = usePayRunAction();
  const { run, busy } = useOnePress();

  const perform = (runId: string, status: string, chosen: RunAction) =>
    run(async () => {
      const question = runQuestion(chosen, status);
      if (question !== null) {
        const yes = await confirm({
          title: t(question.titleKey, question.title),
          body: t(question.bodyKey, question.body),
          confirmLabel: t("label.yes", "Yes"),
          cancelLabel: t("label.no", "No"),
          tone: chosen === "post" ? "warning" : "primary",
        });
        if (!yes) return;
      }
      try {
        const answer = await action.mutateAsync({ id: runId, action: chosen });
        if (!answer.postedToLedger) {
          flash.error(
            "pay_run_posted_no_ledger",
            "The run is posted, but no ledger accounts are mapped so nothing reached the books.",
          );
        } else {
          flash.success("pay_run_updated", "Pay run updated.");
        }
      } catch (error) {
        flash.error("pay_run_action_failed", (error as Error).message);
      }
    });

  return { perform, busy };
}
