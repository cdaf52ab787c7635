import type { ApprovalRequest } from "../protocol/tillErrors";
import type { ShiftReport } from "../protocol/tillSchemas";
import type { Approval } from "./ApprovalDialog";
import type { CashMovementKind } from "./cashMovementKinds";

/** What the shift dialogs ask of the till engine. */
export type ShiftActions = {
  approve: (
    cashierId: string | number,
    pin: string,
    action: string,
    subject: string,
  ) => Promise<Approval | string>;
  xReport: () => Promise<ShiftReport | string>;
  cashMovement: (
    kind: CashMovementKind,
    amount: number,
    reason: string,
    approval?: string,
  ) => Promise<ShiftReport | ApprovalRequest | string>;
  closeShift: (
    countedCash: number,
    approval?: string,
    closingNote?: string,
  ) => Promise<ShiftReport | ApprovalRequest | string>;
};

export function isShiftReport(answer: ShiftReport | ApprovalRequest | string): answer is ShiftReport {
  return typeof answer === "object" && "cash" in answer;
}
