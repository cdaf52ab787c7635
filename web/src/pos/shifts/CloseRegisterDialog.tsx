import "./shifts.css";
import { useEffect, useState } from "react";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { translate } from "../../foundation/i18n/i18n";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Textarea } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { posPaymentMethodLabel } from "../../shared/paymentMethods/paymentMethods";
import { ShiftReportView } from "../printing/ShiftReportView";
import { SlipRow } from "../printing/SlipRow";
import type { ApprovalRequest } from "../protocol/tillErrors";
import type { ShiftReport } from "../protocol/tillSchemas";
import { ApprovalDialog } from "./ApprovalDialog";
import { cashCountTotal, cashDifference, readTypedAmount, type CashCount } from "./cashCount";
import { CashCountGrid } from "./CashCountGrid";
import { CashMovementDialog } from "./CashMovementDialog";
import { cashMovementLabel, isCashOut } from "./cashMovementKinds";
import type { PinPadCashier } from "./PinPad";
import { isShiftReport, type ShiftActions } from "./shiftActions";
import { useOnePress } from "../../foundation/actions/useOnePress";
import { roundMoney } from "../../foundation/format/money";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type CloseRegisterDialogProps = {
  currency: string;
  unsentOrders: number;
  openSales: number;
  maxCashDifference: number | null;
  maxCashMovement: number | null;
  approvers: PinPadCashier[];
  actions: ShiftActions;
  onPrint: (report: ShiftReport) => void;
  /** The shift was closed: its Z report was shown and the cashier is done with it. */
  onClosed: (report: ShiftReport) => void;
  onKeepSelling: () => void;
};

/** Counts the drawer against what the service expects and closes the shift. */
export function CloseRegisterDialog({
  currency,
  unsentOrders,
  openSales,
  maxCashDifference,
  maxCashMovement,
  approvers,
  actions,
  onPrint,
  onClosed,
  onKeepSelling,
}: CloseRegisterDialogProps) {
  const money = (value: number) => formatCurrency(value, currency);
  const [report, setReport] = useState<ShiftReport | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [countedText, setCountedText] = useState("");
  const [count, setCount] = useState<CashCount | null>(null);
  const [note, setNote] = useState("");
  const [busy, setBusy] = useState(false);
  const [approval, setApproval] = useState<ApprovalRequest | null>(null);
  const [movementOpen, setMovementOpen] = useState(false);
  const [zReport, setZReport] = useState<ShiftReport | null>(null);
  const { xReport } = actions;

  useEffect(() => {
    let current = true;
    void xReport().then((answer) => {
      if (!current) return;
      if (typeof answer === "string") setError(answer);
      else setReport(answer);
    });
    return () => {
      current = false;
    };
  }, [xReport]);

  const counted = count ? cashCountTotal(count) : readTypedAmount(countedText);
  const difference =
    report && counted !== null ? cashDifference(report.cash.expected, counted, maxCashDifference) : null;

  const closePress = useOnePress();
  const close = (token?: string) =>
    closePress.run(async () => {
      if (counted === null) return;
      setBusy(true);
      setError(null);
      const answer = await actions.closeShift(roundMoney(counted), token, note.trim() || undefined);
      setBusy(false);
      if (typeof answer === "string") setError(answer);
      else if (isShiftReport(answer)) setZReport(answer);
      else setApproval(answer);
    });

  const toggleCount = () => {
    if (count) {
      setCountedText(cashCountTotal(count).toFixed(2));
      setCount(null);
    } else setCount({});
  };

  if (zReport) {
    return (
      <Modal
        show
        onHide={() => onClosed(zReport)}
        title={translate("pos.report.z", "Z report")}
        footer={
          <>
            <Button variant="secondary" onClick={() => onPrint(zReport)}>
              {translate("pos.close.print_z", "Print the Z report")}
            </Button>
            <Button onClick={() => onClosed(zReport)}>{translate("label.done", "Done")}</Button>
          </>
        }
      >
        <ShiftReportView report={zReport} currency={currency} />
      </Modal>
    );
  }

  const cashRounding = report?.cashRounding ?? 0;
  const otherMethods = Object.entries(report?.byPaymentMethod ?? {}).filter(([method]) => method !== "cash");
  const differenceLabel =
    difference?.tone === "short"
      ? translate("pos.report.short", "Short")
      : difference?.tone === "over"
        ? translate("pos.report.over", "Over")
        : translate("pos.close.difference", "Difference");

  return (
    <>
      <Modal
        show={approval === null && !movementOpen}
        onHide={onKeepSelling}
        size="lg"
        title={
          <>
            {translate("pos.close.title", "Close the register")}
            {report ? (
              <span className="ms-2 fw-normal text-muted small">
                {translate("pos.close.summary", "{{count}} receipt(s) · {{total}}", {
                  count: report.orderCount,
                  total: money(report.gross),
                })}
              </span>
            ) : null}
          </>
        }
        footer={
          <>
            <Button variant="secondary" disabled={!report} onClick={() => report && onPrint(report)}>
              {translate("pos.close.print_x", "Print X report")}
            </Button>
            <Button variant="secondary" disabled={!report} onClick={() => setMovementOpen(true)}>
              {translate("pos.cash.title", "Cash in / out")}
            </Button>
            <Button variant="ghost" onClick={onKeepSelling}>
              {translate("pos.close.keep_selling", "Keep selling")}
            </Button>
            <Button
              variant="danger"
              disabled={counted === null || !report}
              loading={busy}
              onClick={() => void close()}
            >
              {translate("pos.close.submit", "Close register")}
            </Button>
          </>
        }
      >
        {unsentOrders > 0 ? (
          <Alert tone="warning">
            {translate(
              "pos.close.unsent",
              "{{count}} receipt(s) have not reached the server yet. Closing sends them first; it cannot close without them.",
              { count: unsentOrders },
            )}
          </Alert>
        ) : null}
        {openSales > 0 ? (
          <Alert tone="info">
            {translate(
              "pos.close.open_sales",
              "{{count}} open sale(s) are still on this device. They were never paid, so they are not in this count; they stay open for the next shift.",
              { count: openSales },
            )}
          </Alert>
        ) : null}
        {error ? <Alert tone="error">{error}</Alert> : null}
        {report ? (
          <div className="pos-close">
            <section className="pos-close__group">
              <SlipRow
                label={translate("pos.close.cash", "Cash")}
                amount={money(report.cash.expected)}
                strong
              />
              <SlipRow
                label={translate("pos.report.float", "Float")}
                amount={money(report.cash.openingFloat)}
              />
              <SlipRow
                label={translate("pos.close.cash_sales", "Cash sales")}
                amount={`+ ${money(report.cash.taken - cashRounding)}`}
              />
              {cashRounding !== 0 ? (
                <SlipRow
                  label={translate("pos.receipt.cash_rounding", "Cash rounding")}
                  amount={`${cashRounding > 0 ? "+" : "−"}${money(Math.abs(cashRounding))}`}
                />
              ) : null}
              {report.cash.movements.map((movement) => (
                <SlipRow
                  key={movement.id}
                  label={`${cashMovementLabel(movement.kind)} · ${movement.reason}`}
                  amount={`${isCashOut(movement.kind) ? "−" : "+"}${money(movement.amount)}`}
                />
              ))}
              <SlipRow
                label={translate("pos.report.cash_expected", "Cash expected")}
                amount={money(report.cash.expected)}
              />
              {counted !== null ? (
                <SlipRow
                  label={translate("pos.report.cash_counted", "Cash counted")}
                  amount={money(counted)}
                />
              ) : null}
              {difference ? (
                <SlipRow label={differenceLabel} amount={money(Math.abs(difference.difference))} strong />
              ) : null}
            </section>
            {otherMethods.map(([method, amount]) => (
              <section key={method} className="pos-close__group">
                <SlipRow label={posPaymentMethodLabel(method)} amount={money(amount)} strong />
                <div className="small text-muted">
                  {translate("pos.close.terminal", "Settled by the card terminal — not counted here.")}
                </div>
              </section>
            ))}
            <FormField label={translate("pos.report.cash_counted", "Cash counted")}>
              <NumberInput
                className="qv-amount"
                readOnly={count !== null}
                value={count ? cashCountTotal(count).toFixed(2) : countedText}
                onChange={(event) => setCountedText(event.target.value)}
              />
            </FormField>
            <Button
              variant="soft"
              size="sm"
              className="mb-2"
              aria-pressed={count !== null}
              onClick={toggleCount}
            >
              {translate("pos.close.count_coins", "Count coins and notes")}
            </Button>
            {count ? <CashCountGrid currency={currency} count={count} onChange={setCount} /> : null}
            {difference?.needsApproval ? (
              <Alert tone="warning">
                {translate(
                  "pos.close.needs_approval",
                  "This difference is above what the register allows without a manager. Recount, or a manager approves it with their PIN when you close.",
                )}
              </Alert>
            ) : null}
            <FormField label={translate("pos.close.note", "Closing note")}>
              <Textarea
                maxLength={500}
                rows={2}
                value={note}
                placeholder={translate(
                  "pos.close.note_placeholder",
                  "Anything the next person should know about the drawer (optional)",
                )}
                onChange={(event) => setNote(event.target.value)}
              />
            </FormField>
          </div>
        ) : null}
      </Modal>
      {movementOpen ? (
        <CashMovementDialog
          currency={currency}
          maxCashMovement={maxCashMovement}
          approvers={approvers}
          actions={actions}
          onCancel={() => setMovementOpen(false)}
          onDone={(next) => {
            setReport(next);
            setMovementOpen(false);
          }}
        />
      ) : null}
      {approval ? (
        <ApprovalDialog
          request={approval}
          approvers={approvers}
          approve={actions.approve}
          onCancel={() => setApproval(null)}
          onApproved={(granted) => {
            setApproval(null);
            void close(granted.token);
          }}
        />
      ) : null}
    </>
  );
}
