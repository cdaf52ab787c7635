import { useState } from "react";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { translate } from "../../foundation/i18n/i18n";
import { Alert } from "../../foundation/ui/Badge";
import { Button, classNames } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import type { ApprovalRequest } from "../protocol/tillErrors";
import type { ShiftReport } from "../protocol/tillSchemas";
import { ApprovalDialog } from "./ApprovalDialog";
import { movementNeedsManager, readTypedAmount } from "./cashCount";
import { cashMovementKinds, type CashMovementKind } from "./cashMovementKinds";
import type { PinPadCashier } from "./PinPad";
import { isShiftReport, type ShiftActions } from "./shiftActions";
import { useOnePress } from "../../foundation/actions/useOnePress";
import { roundMoney } from "../../foundation/format/money";

export type CashMovementDialogProps = {
  currency: string;
  maxCashMovement: number | null;
  approvers: PinPadCashier[];
  actions: Pick<ShiftActions, "cashMovement" | "approve">;
  onDone: (report: ShiftReport) => void;
  onCancel: () => void;
};

/** Cash taken into or out of the drawer during the shift, with a manager above the register's limit. */
export function CashMovementDialog({
  currency,
  maxCashMovement,
  approvers,
  actions,
  onDone,
  onCancel,
}: CashMovementDialogProps) {
  const [kind, setKind] = useState<CashMovementKind>("in");
  const [amountText, setAmountText] = useState("");
  const [reason, setReason] = useState("");
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const [approval, setApproval] = useState<ApprovalRequest | null>(null);

  const amount = readTypedAmount(amountText);
  const valid = amount !== null && amount > 0 && reason.trim() !== "";
  const chosen = cashMovementKinds.find((entry) => entry.kind === kind) ?? cashMovementKinds[0];

  const recordPress = useOnePress();
  const record = (token?: string) =>
    recordPress.run(async () => {
      if (!valid) return;
      setBusy(true);
      setError(null);
      const answer = await actions.cashMovement(kind, roundMoney(amount), reason.trim(), token);
      setBusy(false);
      if (typeof answer === "string") setError(answer);
      else if (isShiftReport(answer)) onDone(answer);
      else setApproval(answer);
    });

  return (
    <>
      <Modal
        show={approval === null}
        onHide={onCancel}
        title={translate("pos.cash.title", "Cash in / out")}
        footer={
          <>
            <Button variant="secondary" onClick={onCancel}>
              {translate("label.cancel", "Cancel")}
            </Button>
            <Button disabled={!valid} loading={busy} onClick={() => void record()}>
              {translate("pos.cash.record", "Record")}
            </Button>
          </>
        }
      >
        <div className="btn-group w-100 mb-2" role="radiogroup">
          {cashMovementKinds.map((entry) => (
            <button
              key={entry.kind}
              type="button"
              role="radio"
              aria-checked={entry.kind === kind}
              className={classNames("btn", entry.kind === kind ? "btn-primary" : "btn-outline-secondary")}
              onClick={() => setKind(entry.kind)}
            >
              {translate(`pos.cash.kind_${entry.kind}`, entry.label)}
            </button>
          ))}
        </div>
        <p className="small text-muted">{translate(`pos.cash.hint_${chosen?.kind}`, chosen?.hint ?? "")}</p>
        <FormField label={translate("pos.cash.amount", "Amount")}>
          <Input
            className="qv-amount"
            // eslint-disable-next-line no-restricted-syntax -- the amount is read with a comma or a point as its decimal (readTypedAmount), and refused when it is not an amount
            inputMode="decimal"
            value={amountText}
            onChange={(event) => setAmountText(event.target.value)}
          />
        </FormField>
        <FormField label={translate("pos.cash.reason", "What for")}>
          <Input
            maxLength={255}
            value={reason}
            placeholder={
              kind === "expense"
                ? translate("pos.cash.placeholder_expense", "Milk for the staff room")
                : translate("pos.cash.placeholder", "Change from the bank")
            }
            onChange={(event) => setReason(event.target.value)}
          />
        </FormField>
        {amount !== null && movementNeedsManager(amount, maxCashMovement) ? (
          <Alert tone="warning">
            {translate("pos.cash.above_limit", "Above {{limit}} a manager approves with their PIN.", {
              limit: formatCurrency(maxCashMovement ?? 0, currency),
            })}
          </Alert>
        ) : null}
        {error ? <Alert tone="error">{error}</Alert> : null}
      </Modal>
      {approval ? (
        <ApprovalDialog
          request={approval}
          approvers={approvers}
          approve={actions.approve}
          onCancel={() => setApproval(null)}
          onApproved={(granted) => {
            setApproval(null);
            void record(granted.token);
          }}
        />
      ) : null}
    </>
  );
}
