import { useTranslation } from "react-i18next";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { useClaimTransition } from "../api/expenseClaims";
import { transitionToast, type ClaimAction } from "../model/claims";
import { useOnePress } from "../../../foundation/actions/useOnePress";

/** Moves a claim: asks before a reimbursement, sends one request at a time and says how it went. */
export function useClaimMove() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const transition = useClaimTransition();
  const { run, busy } = useOnePress();

  const move = (claimId: string, action: ClaimAction) =>
    run(async () => {
      if (action === "reimburse") {
        const yes = await confirm({
          title: t("label.mark_reimbursed", "Mark reimbursed"),
          body: t(
            "label.mark_reimbursed_question",
            "Record the payout? This posts a journal clearing the employee payable against the bank account.",
          ),
          confirmLabel: t("label.mark_reimbursed", "Mark reimbursed"),
        });
        if (!yes) return;
      }
      try {
        const claim = await transition.mutateAsync({ claimId, action });
        const toast = transitionToast(claim);
        flash[toast.tone](toast.key, toast.text);
      } catch (error) {
        flash.toast.error(
          (error as Error).message || t("label.could_not_update_claim", "Could not update the claim."),
        );
      }
    });

  return { move, busy };
}
