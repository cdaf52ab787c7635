import { useCallback } from "react";
import type { PosOrder } from "../protocol/posOrder";
import { tillApi } from "../protocol/tillApi";
import { approvalRequestOf, TillAuthError, type ApprovalRequest } from "../protocol/tillErrors";
import type { PosBootstrap, ShiftReport } from "../protocol/tillSchemas";
import { listQueuedOrders } from "../queue/orderQueue";
import type { OrderSync } from "../queue/useOrderSync";
import { NOT_OPEN } from "./checkout";
import { fallbackMessages, offlineMessages, unsentAtClose } from "./tillMessages";
import { messageOf, type Attempt } from "./useTillAccess";

export type ShiftOrder = PosOrder & { state?: "pending" | "rejected" };

type ShiftOptions = {
  shiftId: string | number | undefined;
  attempt: Attempt;
  handleAuthError: (error: TillAuthError) => void;
  sync: OrderSync;
  /** Keeps the open shift (or none) in the register's record before it is shown. */
  storeShift: (shift: PosBootstrap["openShift"]) => Promise<void>;
};

/** The shift: opening it, its orders and reports, cash movements, approvals and the close. */
export function useTillShift({ shiftId, attempt, handleAuthError, sync, storeShift }: ShiftOptions) {
  const openShift = useCallback(
    async (openingFloat: number): Promise<string | null> => {
      const answer = await attempt(
        () => tillApi.openShift(openingFloat),
        offlineMessages.openShift,
        fallbackMessages.openShift,
      );
      if ("error" in answer) return answer.error;
      await storeShift(answer.ok);
      return null;
    },
    [attempt, storeShift],
  );

  /** The shift's orders, newest first: those still on the device and those the service has. */
  const shiftOrders = useCallback(async (): Promise<{ orders: ShiftOrder[]; complete: boolean }> => {
    if (shiftId === undefined) return { orders: [], complete: true };
    const local: ShiftOrder[] = (await listQueuedOrders().catch(() => []))
      .filter((entry) => String(entry.order.shiftId) === String(shiftId))
      .map((entry) => ({ ...entry.order, state: entry.state }));
    const newestFirst = (orders: ShiftOrder[]) => orders.sort((a, b) => (a.soldOn < b.soldOn ? 1 : -1));
    try {
      const remote = await tillApi.shiftOrders(shiftId);
      const known = new Set(local.map((order) => order.clientUuid));
      return {
        orders: newestFirst([...local, ...remote.orders.filter((order) => !known.has(order.clientUuid))]),
        complete: true,
      };
    } catch (error) {
      if (error instanceof TillAuthError) handleAuthError(error);
      return { orders: newestFirst(local), complete: false };
    }
  }, [handleAuthError, shiftId]);

  const approve = useCallback(
    async (cashierId: string | number, pin: string, action: string, subject: string) => {
      const answer = await attempt(
        () => tillApi.approve(cashierId, pin, action, subject),
        offlineMessages.approve,
      );
      return "error" in answer ? answer.error : { token: answer.ok.token, approver: answer.ok.approver.name };
    },
    [attempt],
  );

  const xReport = useCallback(async (): Promise<ShiftReport | string> => {
    if (shiftId === undefined) return NOT_OPEN;
    try {
      return await tillApi.shiftReport(shiftId);
    } catch (error) {
      return messageOf(error, offlineMessages.xReport);
    }
  }, [shiftId]);

  const withApproval = useCallback(
    async (
      call: () => Promise<{ report: ShiftReport }>,
      offline: string,
    ): Promise<ShiftReport | ApprovalRequest | string> => {
      try {
        return (await call()).report;
      } catch (error) {
        const request = approvalRequestOf(error);
        if (request) return request;
        if (error instanceof TillAuthError) handleAuthError(error);
        return messageOf(error, offline);
      }
    },
    [handleAuthError],
  );

  const cashMovement = useCallback(
    async (kind: "in" | "out" | "expense", amount: number, reason: string, approval?: string) => {
      if (shiftId === undefined) return NOT_OPEN;
      return withApproval(
        () => tillApi.cashMovement(shiftId, kind, amount, reason, approval),
        offlineMessages.cashMovement,
      );
    },
    [shiftId, withApproval],
  );

  const closeShift = useCallback(
    async (countedCash: number, approval?: string, closingNote?: string) => {
      if (shiftId === undefined) return NOT_OPEN;
      // Every receipt of the shift is sent first: a sync already running and then one more.
      const left = await sync.syncAll();
      if (!left || left.online === false) return offlineMessages.closeShift;
      const unsynced = left.pending;
      // Orders of an earlier pairing the service refuses can never be sent: they do not hold the close.
      const blocking = left.pending - left.unsendable;
      if (blocking > 0) return unsentAtClose(blocking);
      const note = closingNote?.trim() ? closingNote.trim() : undefined;
      const result = await withApproval(
        () => tillApi.closeShift(shiftId, countedCash, unsynced, approval, note),
        offlineMessages.closeShift,
      );
      if (typeof result === "object" && "cash" in result) await storeShift(null);
      return result;
    },
    [storeShift, shiftId, sync, withApproval],
  );

  return { openShift, shiftOrders, approve, xReport, cashMovement, closeShift };
}
