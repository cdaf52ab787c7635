import "./till.css";
import { useMemo, useState } from "react";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { translate } from "../../foundation/i18n/i18n";
import { Alert } from "../../foundation/ui/Badge";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { returnTotals } from "../arithmetic/lineAmounts";
import { posCartTotals } from "../arithmetic/lineAmounts";
import { cartDisplayMessage } from "../display/displayMessage";
import { useDisplayBroadcast } from "../display/useDisplayBroadcast";
import { usePosTill } from "../engine/usePosTill";
import type { SaleToComplete } from "../engine/checkout";
import type { PaymentResult } from "../payments/TakePaymentDialog";
import { opensDrawer, receiptCashierName } from "../printing/printFlow";
import { amountAfterRounding, changeGiven } from "../printing/receiptModel";
import { usePosPrinting } from "../printing/usePosPrinting";
import type { PosOrder } from "../protocol/posOrder";
import { ShiftOrdersView } from "../returns/ShiftOrdersView";
import { SaleEditor } from "../sale/SaleEditor";
import { OpeningPanel } from "../shifts/OpeningPanel";
import { PinPad } from "../shifts/PinPad";
import type { ShiftActions } from "../shifts/shiftActions";
import { useStorageWarning } from "../queue/storageWatch";
import { CompletionNotice } from "./CompletionNotice";
import { PairingScreen } from "./PairingScreen";
import { SaleTabs, type TillView } from "./SaleTabs";
import { TillBar } from "./TillBar";
import { TillDialogs, type RefundContext, type TillDialog } from "./TillDialogs";
import { useTillMenu } from "./useTillMenu";

/** The point of sale on one screen: pairing, sign-in, opening, selling and closing. */
export function TillPage() {
  const till = usePosTill();
  const { bootstrap, settings, activeSale } = till;
  const confirm = useConfirm();
  const printing = usePosPrinting(bootstrap);
  const [view, setView] = useState<TillView>("register");
  const [dialog, setDialog] = useState<TillDialog>(null);
  const [completed, setCompleted] = useState<PosOrder | null>(null);
  const storageShort = useStorageWarning(till.sync.pending);
  const menu = useTillMenu({
    till,
    printsDirectly: settings.receiptPrinter !== "browser",
    connectReceiptPrinter: printing.connectReceiptPrinter,
    onDialog: setDialog,
    onSignOut: () => setView("register"),
  });

  const currency = bootstrap?.currency ?? "EUR";
  const money = (value: number) => formatCurrency(value, currency);
  const pricing = bootstrap?.pricing ?? { priceIncludesTax: true, lineDiscountScope: "perUnit" as const };
  const shop = bootstrap?.company.name || bootstrap?.register.name || "";
  const approvers = useMemo(
    () => (bootstrap?.cashiers ?? []).filter((cashier) => cashier.canApprove),
    [bootstrap?.cashiers],
  );

  const display = useDisplayBroadcast(
    bootstrap ? cartDisplayMessage(shop, currency, activeSale.lines, pricing) : null,
  );

  const actions: ShiftActions = {
    approve: till.approve,
    xReport: till.xReport,
    cashMovement: till.cashMovement,
    closeShift: till.closeShift,
  };

  const printReceipt = (order: PosOrder) =>
    printing.print({
      kind: "receipt",
      order,
      cashierName: receiptCashierName(order, bootstrap, till.session?.cashierName ?? null),
    });

  const afterCompletion = (order: PosOrder) => {
    setCompleted(order);
    setDialog(null);
    if (opensDrawer(order)) void printing.openDrawer();
    if (settings.autoPrint) void printReceipt(order);
  };

  const completeSale = async (result: PaymentResult): Promise<string | null> => {
    const lines = activeSale.lines;
    const done = await till.completeSale({
      saleId: activeSale.id,
      lines,
      payments: result.payments,
      cashRounding: result.cashRounding,
      receiptEmail: result.receiptEmail,
      refund: null,
      customer: activeSale.customer ?? null,
      invoiceRequested: result.invoiceRequested,
    });
    if ("error" in done) return done.error;
    display.send({
      kind: "done",
      shop,
      currency,
      total: done.order.total,
      paid: amountAfterRounding(done.order),
      change: changeGiven(done.order),
    });
    afterCompletion(done.order);
    return null;
  };

  const completeRefund = async (
    context: RefundContext,
    result: Omit<PaymentResult, "invoiceRequested">,
  ): Promise<string | null> => {
    const sale: SaleToComplete = {
      lines: context.lines,
      payments: result.payments,
      cashRounding: result.cashRounding,
      receiptEmail: result.receiptEmail,
      refund: context.refund,
      leavesOpenSales: !context.fromOpenSale,
    };
    const done = await till.completeSale(sale);
    if ("error" in done) return done.error;
    setView("register");
    afterCompletion(done.order);
    return null;
  };

  const askReturnApproval = () => {
    const total = Math.abs(returnTotals(activeSale.lines, pricing).gross);
    setDialog({
      kind: "return-approval",
      request: {
        action: "return",
        subject: total.toFixed(2),
        message: translate("pos.return.approval_reason", "A return without a receipt: refund {{amount}}.", {
          amount: money(total),
        }),
      },
    });
  };

  const throwAway = async (sale: (typeof till.sales)[number]) => {
    if (sale.lines.length > 0) {
      const ok = await confirm({
        title: sale.isReturn
          ? translate("pos.tabs.throw_return", "Throw return #{{label}} away?", { label: sale.label })
          : translate("pos.tabs.throw_sale", "Throw sale #{{label}} away?", { label: sale.label }),
        tone: "danger",
      });
      if (!ok) return;
    }
    till.removeOpenSale(sale.id);
  };

  if (till.phase === "unpaired")
    return (
      <div className="pos-till pos-till--plain">
        <PairingScreen />
      </div>
    );
  if (till.phase === "module-off")
    return (
      <div className="pos-till pos-till--plain">
        <Alert tone="warning">
          {translate(
            "pos.till.module_off",
            "Point of Sale is switched off for this company. An administrator can switch it on under Extensions.",
          )}
        </Alert>
      </div>
    );
  if (till.phase === "loading" || !bootstrap)
    return (
      <div className="pos-till pos-till--plain">
        {till.loadError ? (
          <Alert tone="error">{till.loadError}</Alert>
        ) : (
          <p>{translate("label.loading", "Loading…")}</p>
        )}
      </div>
    );

  const selling = till.phase === "selling";

  const total = posCartTotals(activeSale.lines, pricing).gross;

  return (
    <div className="pos-till">
      <TillBar
        till={till}
        bootstrap={bootstrap}
        menu={menu}
        storageShort={storageShort}
        tabs={
          selling ? (
            <SaleTabs
              view={view}
              sales={till.sales}
              activeId={activeSale.id}
              onView={(next) => {
                setView(next);
                setCompleted(null);
              }}
              onSwitch={(id) => {
                till.switchSale(id);
                setCompleted(null);
              }}
              onThrowAway={(sale) => void throwAway(sale)}
              onNew={() => {
                till.newSale();
                setCompleted(null);
              }}
            />
          ) : null
        }
      />
      {completed && selling && view === "register" ? (
        <CompletionNotice
          order={completed}
          currency={currency}
          onPrint={() => void printReceipt(completed)}
          onClose={() => setCompleted(null)}
        />
      ) : null}
      <div className="pos-till__body">
        {till.phase === "signed-out" ? (
          bootstrap.cashiers.length === 0 ? (
            <Alert tone="info">
              {translate(
                "pos.till.no_cashiers",
                "No cashiers yet. A manager adds them under Point of sale → Cashiers.",
              )}
            </Alert>
          ) : (
            <div className="pos-centered card p-4">
              <PinPad
                cashiers={bootstrap.cashiers}
                question={translate("pos.till.who", "Who is selling?")}
                submitLabel={translate("pos.till.sign_in", "Sign in")}
                onSubmit={till.signIn}
              />
            </div>
          )
        ) : null}
        {till.phase === "closed" ? (
          <OpeningPanel
            registerName={bootstrap.register.name}
            defaultOpeningFloat={settings.defaultOpeningFloat}
            openShift={till.openShift}
          />
        ) : null}
        {selling && view === "orders" ? (
          <ShiftOrdersView
            bootstrap={bootstrap}
            loadOrders={till.shiftOrders}
            signedIn={till.session?.cashierName ?? null}
            onPrint={(order, gift) =>
              void printing.print({
                kind: "receipt",
                order,
                gift,
                cashierName: receiptCashierName(order, bootstrap, till.session?.cashierName ?? null),
              })
            }
            onReturn={(number) => setDialog({ kind: "return", number })}
          />
        ) : null}
        {selling && view === "register" ? (
          <SaleEditor
            key={activeSale.id}
            catalog={till.catalog}
            categories={till.categories}
            productsByCode={till.productsByCode}
            pricing={pricing}
            currency={currency}
            settings={settings}
            lines={activeSale.lines}
            isReturn={activeSale.isReturn === true}
            customerName={activeSale.customer?.name ?? null}
            priceListName={till.customerPriceList}
            approvers={approvers}
            approve={till.approve}
            onChange={(lines) => {
              till.setCart(lines);
              if (lines.length > 0) setCompleted(null);
            }}
            onPay={() => (activeSale.isReturn ? askReturnApproval() : setDialog({ kind: "pay" }))}
            onChooseCustomer={() => setDialog({ kind: "customer" })}
          />
        ) : null}
      </div>
      <TillDialogs
        dialog={dialog}
        setDialog={setDialog}
        till={till}
        total={total}
        currency={currency}
        pricing={pricing}
        approvers={approvers}
        actions={actions}
        onPay={completeSale}
        onRefund={completeRefund}
        onReturnWithoutReceipt={() => setView("register")}
        onClosed={() => setCompleted(null)}
        openDrawer={printing.openDrawer}
        print={printing.print}
      />
      {printing.elements}
    </div>
  );
}
