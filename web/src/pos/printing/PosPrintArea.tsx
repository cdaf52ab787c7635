import { forwardRef } from "react";
import type { PosOrder } from "../protocol/posOrder";
import type { PosBootstrap, ShiftReport } from "../protocol/tillSchemas";
import { ReceiptSlip } from "./ReceiptSlip";
import { ShiftReportView } from "./ShiftReportView";
import "./posSlip.css";

export type PrintRequest =
  | { kind: "receipt"; order: PosOrder; gift?: boolean; cashierName: string | null }
  | { kind: "z"; report: ShiftReport };

export type PosPrintAreaProps = { request: PrintRequest | null; bootstrap: PosBootstrap };

/** The hidden part of the till page that the print dialog and the receipt printer read. */
export const PosPrintArea = forwardRef<HTMLDivElement, PosPrintAreaProps>(function PosPrintArea(
  { request, bootstrap },
  ref,
) {
  return (
    <div ref={ref} className="pos-print-area" aria-hidden="true">
      {request?.kind === "receipt" ? (
        <ReceiptSlip
          order={request.order}
          bootstrap={bootstrap}
          cashierName={request.cashierName}
          gift={request.gift ?? false}
        />
      ) : null}
      {request?.kind === "z" ? (
        <ShiftReportView report={request.report} currency={bootstrap.currency} />
      ) : null}
    </div>
  );
});
