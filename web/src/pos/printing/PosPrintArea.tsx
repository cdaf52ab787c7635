import { forwardRef, useEffect } from "react";
import type { PosOrder } from "../protocol/posOrder";
import type { PosBootstrap, ShiftReport } from "../protocol/tillSchemas";
import { ReceiptSlip } from "./ReceiptSlip";
import { ShiftReportView } from "./ShiftReportView";
import "./posSlip.css";

export type PrintRequest = (
  | { kind: "receipt"; order: PosOrder; gift?: boolean; cashierName: string | null }
  | { kind: "z"; report: ShiftReport }
) & {
  /** Set by the printing: which request the area shows. */
  id?: number;
};

export type PosPrintAreaProps = {
  request: PrintRequest | null;
  bootstrap: PosBootstrap;
  /** Called once the area's content is that of the request with this id. */
  onRendered?: (id: number) => void;
};

/** The hidden part of the till page that the print dialog and the receipt printer read. */
export const PosPrintArea = forwardRef<HTMLDivElement, PosPrintAreaProps>(function PosPrintArea(
  { request, bootstrap, onRendered },
  ref,
) {
  // Effects run after the content is in the document: the slip read then is this request's own.
  useEffect(() => {
    if (request?.id !== undefined) onRendered?.(request.id);
  }, [request, onRendered]);
  return (
    <div ref={ref} className="pos-print-area" aria-hidden="true" data-print-id={request?.id}>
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
