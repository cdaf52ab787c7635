import { useTranslation } from "react-i18next";
import { ConfirmDialog } from "../../foundation/ui/ConfirmDialog";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useDeleteBankStatement, type BankStatement, type DeletionPlan } from "./api/bankStatements";

export type DeleteStatementDialogProps = {
  statement: BankStatement;
  plan: DeletionPlan;
  onClose: () => void;
};

/** Deletes a statement as its plan allows: never over booked lines, with force over reconciled ones. */
export function DeleteStatementDialog({ statement, plan, onClose }: DeleteStatementDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const remove = useDeleteBankStatement();
  const blocked = plan.blockingEntries.length > 0;
  const deleteLabel = t("label.delete_count_transactions", "Delete {{count}} transactions", {
    count: plan.lines,
  });

  const confirm = () => {
    if (blocked) {
      onClose();
      return;
    }
    remove.mutate(
      { statementId: statement.id, force: plan.reconciled > 0 },
      {
        onSuccess: ({ lines }) => {
          flash.success("bank_statement_deleted", "Statement deleted — {{count}} transactions removed.", {
            count: lines,
          });
          onClose();
        },
      },
    );
  };

  return (
    <ConfirmDialog
      show
      title={t("label.delete_this_statement", "Delete this statement?")}
      variant={blocked ? "secondary" : "danger"}
      confirmLabel={blocked ? t("label.close", "Close") : deleteLabel}
      processing={remove.isPending}
      onCancel={onClose}
      onConfirm={confirm}
    >
      <p>
        {statement.bankName ?? t("label.unnamed", "Unnamed")}
        {" · "}
        {plan.lines} {t("label.transactions_lower", "transactions")}
      </p>
      {blocked ? (
        <div className="alert alert-warning mb-0">
          {t(
            "label.statement_booked_by_entries",
            "Transactions here were booked by journal entries {{entries}}. Reverse them first — deleting the statement would leave those entries pointing at transactions that no longer exist.",
            { entries: plan.blockingEntries.map((entry) => `#${String(entry)}`).join(", ") },
          )}
        </div>
      ) : plan.reconciled > 0 ? (
        <div className="alert alert-warning mb-0">
          {t(
            "label.statement_reconciled_lines",
            "{{count}} of these are already reconciled. Deleting will unmatch them, which re-opens the documents they settled.",
            { count: plan.reconciled },
          )}
        </div>
      ) : (
        <p className="mb-0">
          {t(
            "label.statement_nothing_reconciled",
            "Nothing here is reconciled, so no document or ledger entry is affected.",
          )}
        </p>
      )}
      {remove.error ? (
        <div className="alert alert-danger mt-3 mb-0">
          {remove.error.message || t("label.delete_failed", "Delete failed.")}
        </div>
      ) : null}
    </ConfirmDialog>
  );
}
