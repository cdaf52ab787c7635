import { translate } from "../../foundation/i18n/i18n";
import { useToast } from "../../foundation/ui/ToastProvider";
import type { CartLine } from "../arithmetic/cartLine";
import { returnTotals } from "../arithmetic/lineAmounts";
import type { RefundInput } from "../engine/posOrderBuilder";
import type { PosTill } from "../engine/usePosTill";
import { RefundDialog } from "../payments/RefundDialog";
import { TakePaymentDialog, type PaymentResult } from "../payments/TakePaymentDialog";
import type { PrintRequest } from "../printing/PosPrintArea";
import type { ApprovalRequest } from "../protocol/tillErrors";
import type { PosBootstrap } from "../protocol/tillSchemas";
import { CustomerPicker } from "../returns/CustomerPicker";
import { ReturnDialog } from "../returns/ReturnDialog";
import { ApprovalDialog } from "../shifts/ApprovalDialog";
import { CashMovementDialog } from "../shifts/CashMovementDialog";
import { CloseRegisterDialog } from "../shifts/CloseRegisterDialog";
import type { PinPadCashier } from "../shifts/PinPad";
import type { ShiftActions } from "../shifts/shiftActions";

export type RefundContext = {
  lines: CartLine[];
  refund: RefundInput;
  paidWith: string[] | null;
  fromOpenSale: boolean;
};

export type TillDialog =
  | { kind: "pay" }
  | { kind: "refund"; context: RefundContext }
  | { kind: "return-approval"; request: ApprovalRequest }
  | { kind: "return"; number?: string }
  | { kind: "customer" }
  | { kind: "cash" }
  | { kind: "close" }
  | null;

type TillDialogsProps = {
  dialog: TillDialog;
  setDialog: (dialog: TillDialog) => void;
  till: PosTill;
  total: number;
  currency: string;
  pricing: PosBootstrap["pricing"];
  approvers: PinPadCashier[];
  actions: ShiftActions;
  onPay: (result: PaymentResult) => Promise<string | null>;
  onRefund: (
    context: RefundContext,
    result: Omit<PaymentResult, "invoiceRequested">,
  ) => Promise<string | null>;
  onReturnWithoutReceipt: () => void;
  onClosed: () => void;
  openDrawer: () => unknown;
  print: (request: PrintRequest) => unknown;
};

/** The till's dialog of the moment: payment, refund, returns, customer, cash and the close. */
export function TillDialogs({
  dialog,
  setDialog,
  till,
  total,
  currency,
  pricing,
  approvers,
  actions,
  onPay,
  onRefund,
  onReturnWithoutReceipt,
  onClosed,
  openDrawer,
  print,
}: TillDialogsProps) {
  const toast = useToast();
  const { settings, activeSale } = till;
  const rounding = { increment: settings.cashRoundingIncrement, mode: settings.cashRoundingMode };
  return (
    <>
      {dialog?.kind === "pay" ? (
        <TakePaymentDialog
          total={total}
          currency={currency}
          methods={settings.paymentMethods}
          quickTenders={settings.quickTenders}
          rounding={rounding}
          offerEmail={settings.emailReceipts}
          customerName={activeSale.customer?.name ?? null}
          payOnAccount={settings.allowPayOnAccount}
          terminal={settings.cardTerminal}
          onComplete={onPay}
          onCancel={() => setDialog(null)}
        />
      ) : null}
      {dialog?.kind === "return-approval" ? (
        <ApprovalDialog
          request={dialog.request}
          approvers={approvers}
          approve={till.approve}
          onApproved={(granted) =>
            setDialog({
              kind: "refund",
              context: {
                lines: activeSale.lines,
                refund: { approval: granted.token },
                paidWith: null,
                fromOpenSale: true,
              },
            })
          }
          onCancel={() => setDialog(null)}
        />
      ) : null}
      {dialog?.kind === "refund" ? (
        <RefundDialog
          total={returnTotals(dialog.context.lines, pricing).gross}
          currency={currency}
          methods={settings.paymentMethods}
          paidWith={dialog.context.paidWith}
          rounding={rounding}
          offerEmail={settings.emailReceipts}
          onComplete={(result) => onRefund(dialog.context, result)}
          onCancel={() => setDialog(null)}
        />
      ) : null}
      {dialog?.kind === "return" ? (
        <ReturnDialog
          initialNumber={dialog.number ?? null}
          currency={currency}
          pricing={pricing}
          lookupSale={till.lookupSale}
          onNoReceipt={() => {
            setDialog(null);
            onReturnWithoutReceipt();
            till.newReturn();
          }}
          onRefund={(lines, order) =>
            setDialog({
              kind: "refund",
              context: {
                lines,
                refund: { of: { id: order.id ?? "", number: order.number } },
                paidWith: [...new Set(order.payments.map((payment) => payment.method))],
                fromOpenSale: false,
              },
            })
          }
          onCancel={() => setDialog(null)}
        />
      ) : null}
      {dialog?.kind === "customer" ? (
        <CustomerPicker
          current={activeSale.customer ?? null}
          search={till.searchCustomers}
          load={till.loadCustomer}
          save={till.saveCustomer}
          onPick={(customer) => {
            till.setCustomer(customer);
            setDialog(null);
          }}
          onCancel={() => setDialog(null)}
        />
      ) : null}
      {dialog?.kind === "cash" ? (
        <CashMovementDialog
          currency={currency}
          maxCashMovement={settings.maxCashMovement}
          approvers={approvers}
          actions={actions}
          onDone={() => {
            setDialog(null);
            void openDrawer();
            toast.success(translate("pos.cash.recorded", "Recorded. The drawer count at close includes it."));
          }}
          onCancel={() => setDialog(null)}
        />
      ) : null}
      {dialog?.kind === "close" ? (
        <CloseRegisterDialog
          currency={currency}
          unsentOrders={till.sync.pending}
          openSales={till.sales.filter((sale) => sale.lines.length > 0).length}
          maxCashDifference={settings.maxCashDifference}
          maxCashMovement={settings.maxCashMovement}
          approvers={approvers}
          actions={actions}
          onPrint={(report) => void print({ kind: "z", report })}
          onClosed={() => {
            setDialog(null);
            onClosed();
          }}
          onKeepSelling={() => setDialog(null)}
        />
      ) : null}
    </>
  );
}
