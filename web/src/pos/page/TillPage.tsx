import "./till.css";
import { useMemo, useState } from "react";
import { useNavigate } from "@tanstack/react-router";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { promptInstall, useInstallPrompt } from "../../foundation/frame/installPrompt";
import { useTheme } from "../../foundation/frame/displayModes";
import { usePermissions } from "../../foundation/frame/usePermissions";
import { translate } from "../../foundation/i18n/i18n";
import { adminPermission } from "../../foundation/navigation/visibility";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useToast } from "../../foundation/ui/ToastProvider";
import type { CartLine } from "../arithmetic/cartLine";
import { returnTotals } from "../arithmetic/lineAmounts";
import { posCartTotals } from "../arithmetic/lineAmounts";
import { cartDisplayMessage, DISPLAY_WINDOW_FEATURES, DISPLAY_WINDOW_NAME } from "../display/displayMessage";
import { useDisplayBroadcast } from "../display/useDisplayBroadcast";
import { usePosTill } from "../engine/usePosTill";
import type { RefundInput } from "../engine/posOrderBuilder";
import type { SaleToComplete } from "../engine/checkout";
import { RefundDialog } from "../payments/RefundDialog";
import { TakePaymentDialog, type PaymentResult } from "../payments/TakePaymentDialog";
import { opensDrawer, receiptCashierName } from "../printing/printFlow";
import { amountAfterRounding, changeGiven } from "../printing/receiptModel";
import { usePosPrinting } from "../printing/usePosPrinting";
import type { PosOrder } from "../protocol/posOrder";
import type { ApprovalRequest } from "../protocol/tillErrors";
import { CustomerPicker } from "../returns/CustomerPicker";
import { ReturnDialog } from "../returns/ReturnDialog";
import { ShiftOrdersView } from "../returns/ShiftOrdersView";
import { SaleEditor } from "../sale/SaleEditor";
import { ApprovalDialog } from "../shifts/ApprovalDialog";
import { CashMovementDialog } from "../shifts/CashMovementDialog";
import { CloseRegisterDialog } from "../shifts/CloseRegisterDialog";
import { OpeningPanel } from "../shifts/OpeningPanel";
import { PinPad } from "../shifts/PinPad";
import type { ShiftActions } from "../shifts/shiftActions";
import { isTillHost } from "../till/till";
import { useStorageWarning } from "../queue/storageWatch";
import { CompletionNotice } from "./CompletionNotice";
import { PairingScreen } from "./PairingScreen";
import { SaleTabs, type TillView } from "./SaleTabs";
import { TillMenu, type TillMenuEntry } from "./TillMenu";

type RefundContext = {
  lines: CartLine[];
  refund: RefundInput;
  paidWith: string[] | null;
  fromOpenSale: boolean;
};

type Dialog =
  | { kind: "pay" }
  | { kind: "refund"; context: RefundContext }
  | { kind: "return-approval"; request: ApprovalRequest }
  | { kind: "return"; number?: string }
  | { kind: "customer" }
  | { kind: "cash" }
  | { kind: "close" }
  | null;

/** The point of sale on one screen: pairing, sign-in, opening, selling and closing. */
export function TillPage() {
  const till = usePosTill();
  const { bootstrap, settings, activeSale } = till;
  const toast = useToast();
  const confirm = useConfirm();
  const navigate = useNavigate();
  const theme = useTheme();
  const install = useInstallPrompt();
  const { can } = usePermissions();
  const printing = usePosPrinting(bootstrap);
  const [view, setView] = useState<TillView>("register");
  const [dialog, setDialog] = useState<Dialog>(null);
  const [completed, setCompleted] = useState<PosOrder | null>(null);
  const [reloading, setReloading] = useState(false);
  const storageShort = useStorageWarning(till.sync.pending);

  const currency = bootstrap?.currency ?? "EUR";
  const money = (value: number) => formatCurrency(value, currency);
  const pricing = bootstrap?.pricing ?? { priceIncludesTax: true, lineDiscountScope: "perUnit" as const };
  const shop = bootstrap?.company.name || bootstrap?.register.name || "";
  const approvers = useMemo(
    () => (bootstrap?.cashiers ?? []).filter((cashier) => cashier.canApprove),
    [bootstrap?.cashiers],
  );
  const rounding = { increment: settings.cashRoundingIncrement, mode: settings.cashRoundingMode };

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
  const signedIn = till.session !== null;
  const printsDirectly = settings.receiptPrinter !== "browser";
  const menu: TillMenuEntry[] = [
    ...(selling
      ? [
          {
            key: "return",
            label: translate("pos.menu.return", "Return goods"),
            run: () => setDialog({ kind: "return" }),
          },
          {
            key: "cash",
            label: translate("pos.menu.cash", "Cash in / out"),
            run: () => setDialog({ kind: "cash" }),
          },
          {
            key: "display",
            label: translate("pos.menu.display", "Customer display"),
            run: () => {
              window.open("/pos/display", DISPLAY_WINDOW_NAME, DISPLAY_WINDOW_FEATURES);
            },
          },
        ]
      : []),
    ...(printsDirectly
      ? [
          {
            key: "printer",
            label: translate("pos.menu.printer", "Connect the receipt printer"),
            run: () => printing.connectReceiptPrinter(),
          },
        ]
      : []),
    {
      key: "reload",
      label: reloading
        ? translate("pos.menu.reloading", "Reloading…")
        : translate("pos.menu.reload", "Reload products and settings"),
      busy: reloading,
      keepOpen: true,
      run: async () => {
        setReloading(true);
        await till.reload();
        await till.sync.syncNow();
        setReloading(false);
      },
    },
    {
      key: "theme",
      label:
        theme.theme === "dark"
          ? translate("pos.menu.light", "Light mode")
          : translate("pos.menu.dark", "Dark mode"),
      run: theme.toggle,
    },
    ...(install === "prompt"
      ? [
          {
            key: "install",
            label: translate("pos.menu.install", "Install the POS"),
            run: () => promptInstall(),
          },
        ]
      : install === "ios"
        ? [
            {
              key: "install",
              label: translate("pos.menu.install", "Install the POS"),
              run: () =>
                toast.info(
                  translate(
                    "pos.menu.install_ios",
                    'On an iPad: tap Share, then "Add to Home Screen". The POS then opens full screen from its own icon.',
                  ),
                ),
            },
          ]
        : []),
    ...(!signedIn && can(adminPermission) && !isTillHost()
      ? [
          {
            key: "registers",
            label: translate("pos.menu.registers", "Back to the registers"),
            run: () => void navigate({ to: "/pos/registers" }),
          },
        ]
      : []),
    ...(signedIn
      ? [
          {
            key: "signout",
            label: translate("pos.menu.sign_out", "Sign out"),
            run: async () => {
              setView("register");
              await till.signOut();
            },
          },
        ]
      : []),
    ...(selling
      ? [
          {
            key: "close",
            label: translate("pos.menu.close", "Close the register"),
            danger: true,
            run: () => setDialog({ kind: "close" }),
          },
        ]
      : []),
  ];

  const total = posCartTotals(activeSale.lines, pricing).gross;

  return (
    <div className="pos-till">
      <header className="pos-till__bar">
        {selling ? (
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
        ) : null}
        <div className="pos-till__who">
          <strong>{bootstrap.register.name}</strong>
          <span className="text-muted small">
            {bootstrap.register.code}
            {till.session ? ` · ${till.session.cashierName}` : ""}
          </span>
        </div>
        <Badge tone={till.sync.online ? "success" : "warning"}>
          {till.sync.online
            ? translate("pos.bar.online", "Online")
            : translate("pos.bar.offline", "Offline — still selling")}
        </Badge>
        {till.sync.pending > 0 ? (
          <Badge tone="info">
            {translate("pos.bar.unsent", "{{count}} unsent", { count: till.sync.pending })}
          </Badge>
        ) : null}
        {till.sync.rejected.length > 0 ? (
          <Badge tone="error">
            {translate("pos.bar.refused", "{{count}} need checking", { count: till.sync.rejected.length })}
          </Badge>
        ) : null}
        <TillMenu entries={menu} />
      </header>
      {storageShort ? (
        <Alert tone="warning">
          {translate(
            "pos.till.storage_short",
            "This device is running out of storage. Every sale so far is kept, but tell a manager to free up space before the till cannot save any more.",
          )}
        </Alert>
      ) : null}
      {till.sync.rejected.length > 0 ? (
        <Alert tone="error">
          {translate(
            "pos.till.refused",
            "The server refused these receipts. They are kept on this device — tell a manager:",
          )}
          <ul className="mb-0">
            {till.sync.rejected.map((entry) => (
              <li key={entry.order.clientUuid}>
                {entry.order.number}: {entry.reason ?? ""}
              </li>
            ))}
          </ul>
        </Alert>
      ) : null}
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
          onComplete={completeSale}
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
          onComplete={(result) => completeRefund(dialog.context, result)}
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
            setView("register");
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
            void printing.openDrawer();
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
          onPrint={(report) => void printing.print({ kind: "z", report })}
          onClosed={() => {
            setDialog(null);
            setCompleted(null);
          }}
          onKeepSelling={() => setDialog(null)}
        />
      ) : null}
      {printing.elements}
    </div>
  );
}
