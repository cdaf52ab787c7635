import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { Button } from "../../foundation/ui/Button";
import { Modal } from "../../foundation/ui/Modal";
import { paidInvoiceNumbers } from "../model/demandRuns";
import type { ReversalPlan } from "./api/demandRuns";

export type UndoRunDialogProps = {
  plan: ReversalPlan | null;
  reversing: boolean;
  onCancel: () => void;
  /** Reverses the period; only offered when it has invoices and none is paid. */
  onReverse: () => void;
};

/** What undoing a period would remove, and whether it may: paid invoices hold it back. */
export function UndoRunDialog({ plan, reversing, onCancel, onReverse }: UndoRunDialogProps) {
  const { t } = useTranslation();
  const reversible = plan !== null && plan.invoices > 0 && plan.paid.length === 0;
  return (
    <Modal
      show={plan !== null}
      onHide={onCancel}
      title={t("confirm.undo_demand_run", "Undo this billing run?")}
      footer={
        <>
          <Button variant="secondary" onClick={onCancel} disabled={reversing}>
            {t("label.cancel", "Cancel")}
          </Button>
          {reversible ? (
            <Button variant="danger" onClick={onReverse} loading={reversing}>
              {t("label.reverse_invoices", "Reverse {{count}} invoices", { count: plan.invoices })}
            </Button>
          ) : (
            <Button variant="primary" onClick={onCancel}>
              {t("label.close", "Close")}
            </Button>
          )}
        </>
      }
    >
      {plan === null ? null : (
        <>
          <p className="fw-medium">
            {plan.period.label}
            {" · "}
            {plan.invoices} {t("label.invoices_word", "invoices")}
            {" · "}
            {formatNumber(plan.total, 2)}
          </p>
          {plan.invoices === 0 ? (
            <p className="mb-0">
              {t(
                "confirm.undo_demand_run_nothing",
                "Nothing was billed for this period, so there is nothing to undo.",
              )}
            </p>
          ) : plan.paid.length > 0 ? (
            <div className="alert alert-warning mb-0" role="alert">
              {t(
                "confirm.undo_demand_run_paid",
                "{{count}} of these invoices have payments allocated to them ({{numbers}}). Reversing would leave that money attached to nothing — settle or unallocate those payments first.",
                { count: plan.paid.length, numbers: paidInvoiceNumbers(plan.paid) },
              )}
            </div>
          ) : (
            <p className="mb-0">
              {t(
                "confirm.undo_demand_run_body",
                "The invoices are removed and their ledger entries reversed. Raising the period again recreates them, with new invoice numbers.",
              )}
            </p>
          )}
        </>
      )}
    </Modal>
  );
}
