import { translate } from "../../foundation/i18n/i18n";
import { Modal } from "../../foundation/ui/Modal";
import type { ApprovalRequest } from "../protocol/tillErrors";
import { PinPad, type PinPadCashier } from "./PinPad";

export type Approval = { token: string; approver: string };

export type ApprovalDialogProps = {
  request: ApprovalRequest;
  approvers: PinPadCashier[];
  approve: (
    cashierId: string | number,
    pin: string,
    action: string,
    subject: string,
  ) => Promise<Approval | string>;
  onApproved: (approval: Approval) => void;
  onCancel: () => void;
};

/** A manager approves what the register does not allow on its own, with their PIN. */
export function ApprovalDialog({ request, approvers, approve, onApproved, onCancel }: ApprovalDialogProps) {
  return (
    <Modal show onHide={onCancel} title={translate("pos.approval.title", "A manager's approval")} size="sm">
      <p>{request.message}</p>
      {approvers.length === 0 ? (
        <p className="text-danger">
          {translate(
            "pos.approval.nobody",
            'Nobody at this register may approve. A manager marks a cashier "Can approve" under Point of sale → Cashiers.',
          )}
        </p>
      ) : (
        <PinPad
          cashiers={approvers}
          question={translate("pos.approval.which", "Which manager approves?")}
          submitLabel={translate("pos.approval.approve", "Approve")}
          onSubmit={async (cashierId, pin) => {
            const answer = await approve(cashierId, pin, request.action, request.subject);
            if (typeof answer === "string") return answer;
            onApproved(answer);
            return null;
          }}
        />
      )}
    </Modal>
  );
}
