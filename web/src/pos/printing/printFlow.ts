import type { RegisterSettings } from "../protocol/registerSettings";
import type { PosOrder } from "../protocol/posOrder";
import type { PosBootstrap } from "../protocol/tillSchemas";
import { cashDrawerPulse } from "./escPosBuilder";
import { printerReason } from "./printerError";
import type { PrintTarget } from "./printerTransports";
import { slipToEscPos } from "./slipToEscPos";

export type PrintDependencies = {
  printBytes: (target: PrintTarget, bytes: Uint8Array) => Promise<void>;
  browserPrint: () => void;
  showError: (message: string) => void;
  columns: number;
};

/** The direct printer of the register, or null when it prints through the browser. */
export function printTarget(
  settings: Pick<RegisterSettings, "receiptPrinter" | "printerBaudRate">,
): PrintTarget | null {
  return settings.receiptPrinter === "browser"
    ? null
    : { connection: settings.receiptPrinter, baudRate: settings.printerBaudRate };
}

/**
 * Prints a rendered slip on the register's direct printer, else through the browser's print
 * dialog; a printer that fails gets the error toast and the print dialog. Never throws.
 */
export async function printSlip(
  slip: Element | null,
  settings: Pick<RegisterSettings, "receiptPrinter" | "printerBaudRate">,
  deps: PrintDependencies,
): Promise<void> {
  const target = printTarget(settings);
  if (!target || !slip) {
    deps.browserPrint();
    return;
  }
  try {
    await deps.printBytes(target, slipToEscPos(slip, deps.columns));
  } catch (error) {
    deps.showError(
      `The receipt printer did not print: ${printerReason(error)} Printing through the browser instead.`,
    );
    deps.browserPrint();
  }
}

/** Opens the drawer wired to a direct printer, when the register has one; failures become a toast. */
export async function openCashDrawer(
  settings: Pick<RegisterSettings, "receiptPrinter" | "printerBaudRate" | "cashDrawer">,
  deps: Pick<PrintDependencies, "printBytes" | "showError">,
): Promise<void> {
  const target = printTarget(settings);
  if (!target || !settings.cashDrawer) return;
  try {
    await deps.printBytes(target, Uint8Array.from(cashDrawerPulse));
  } catch (error) {
    deps.showError(`The cash drawer did not open: ${printerReason(error)}`);
  }
}

/** A sale with a cash payment or a refund paid in cash opens the drawer. */
export function opensDrawer(order: Pick<PosOrder, "payments">): boolean {
  return order.payments.some((payment) => payment.method === "cash");
}

/** The name on a printed receipt: the order's own, else its cashier's, else who is signed in. */
export function receiptCashierName(
  order: Pick<PosOrder, "cashierName" | "cashierId">,
  bootstrap: Pick<PosBootstrap, "cashiers"> | null,
  signedIn: string | null,
): string | null {
  if (order.cashierName) return order.cashierName;
  const cashier = bootstrap?.cashiers.find((entry) => String(entry.id) === String(order.cashierId));
  return cashier?.name || signedIn;
}
