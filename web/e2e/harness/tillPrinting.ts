// The till's printing, bundled on its own for the desktop window's till suite, which drives it in
// the real window against a stand-in printer until the sale screen prints through it.
import { createElement, Fragment } from "react";
import { createRoot } from "react-dom/client";
import { flushSync } from "react-dom";
import { ToastProvider } from "../../src/foundation/ui/ToastProvider";
import type { PosOrder } from "../../src/pos/protocol/posOrder";
import { NetworkPrinterDialog } from "../../src/pos/printing/NetworkPrinterDialog";
import { openCashDrawer, printSlip } from "../../src/pos/printing/printFlow";
import {
  charactersPerLine,
  connectPrinter,
  printBytes,
  storeNetworkPrinter,
} from "../../src/pos/printing/printJobs";
import { ReceiptSlip } from "../../src/pos/printing/ReceiptSlip";
import { fixtureBootstrap, fixtureSale } from "../../src/pos/printing/receiptFixture";
import { usePosPrinting } from "../../src/pos/printing/usePosPrinting";
import type { PosPrinter } from "../../src/pos/till/tillDevice";
import { openScale } from "../../src/pos/weighing/openScale";

const network = { receiptPrinter: "network", printerBaudRate: 9600, cashDrawer: true } as const;

/**
 * The reviewed receipt fixture's layout, rendered into a detached element. The page holds no
 * user settings, so the sale's day is given in the fixture's day-month-year form.
 */
function fixtureSlip(): Element {
  Date.prototype.toLocaleDateString = () => "14-03-2026";
  const host = document.createElement("div");
  flushSync(() =>
    createRoot(host).render(
      createElement(ReceiptSlip, { order: fixtureSale(), bootstrap: fixtureBootstrap(), cashierName: "Ann" }),
    ),
  );
  const slip = host.querySelector(".pos-slip");
  if (!slip) throw new Error("the receipt did not render");
  return slip;
}

const tillPrinting = {
  /** Prints the fixture sale to the network printer, then opens the drawer; answers what the cashier saw. */
  async printSale(host: string, columns: number) {
    await storeNetworkPrinter({ connection: "network", host, port: 9100, model: null, columns });
    const seen = { errors: [] as string[], printDialogs: 0, sends: 0 };
    // Sends are counted where the shell's interface can be wrapped (the browser flows' stand-in);
    // the desktop app's own interface cannot be, and its suite reads the printer's recordings.
    const internals = window.__KESTRANE_INTERNALS__;
    if (!internals) throw new Error("not in the desktop app");
    const invoke = internals.invoke;
    internals.invoke = (name, args) => {
      if (name === "pos_printer_send") seen.sends += 1;
      return invoke(name, args);
    };
    const deps = {
      printBytes,
      browserPrint: () => void (seen.printDialogs += 1),
      showError: (message: string) => void seen.errors.push(message),
      columns: charactersPerLine(48),
    };
    await printSlip(fixtureSlip(), network, deps);
    if (seen.errors.length === 0) await openCashDrawer(network, deps);
    internals.invoke = invoke;
    return seen;
  },

  /**
   * The till's own printing, mounted afresh as after a page load, given one sale after the other
   * as fast as a cashier completes them; each order carries its own number and invoice code.
   * Answers the orders once every print has ended.
   */
  async printSales(host: string, columns: number, count: number) {
    await storeNetworkPrinter({ connection: "network", host, port: 9100, model: null, columns });
    const bootstrap = fixtureBootstrap({ receiptPrinter: "network", printerColumns: columns });
    let printing: ReturnType<typeof usePosPrinting> | null = null;
    function Till() {
      printing = usePosPrinting(bootstrap);
      return createElement(Fragment, null, printing.elements);
    }
    const root = document.createElement("div");
    document.body.append(root);
    flushSync(() => createRoot(root).render(createElement(ToastProvider, null, createElement(Till))));
    const till = printing as ReturnType<typeof usePosPrinting> | null;
    if (!till) throw new Error("the till's printing did not mount");
    const orders: PosOrder[] = Array.from({ length: count }, (_, index) => ({
      ...fixtureSale(),
      number: `R1-2-${String(index + 1).padStart(6, "0")}`,
      invoiceToken: String.fromCharCode(97 + index).repeat(32),
    }));
    await Promise.all(orders.map((order) => till.print({ kind: "receipt", order, cashierName: "Ann" })));
    return orders.map((order) => ({ number: order.number, invoiceToken: order.invoiceToken }));
  },

  /** What a cashier is told here when the register wants a USB or serial printer, or reads a scale. */
  async directDeviceMessages() {
    const messageOf = (attempt: Promise<unknown>) =>
      attempt.then(
        () => "connected",
        (error: unknown) => (error instanceof Error ? error.message : String(error)),
      );
    return {
      usbAccess: "usb" in navigator,
      serialAccess: "serial" in navigator,
      usb: await messageOf(connectPrinter({ connection: "usb", baudRate: 9600 })),
      serial: await messageOf(connectPrinter({ connection: "serial", baudRate: 9600 })),
      scale: await messageOf(openScale({ baudRate: 9600, request: null }, () => {}, true)),
    };
  },

  /** Opens the network printer dialog and walks it as a cashier does; answers what it showed and kept. */
  async setUpPrinter(registerName: string) {
    const root = document.createElement("div");
    document.body.append(root);
    let used: PosPrinter | null = null;
    createRoot(root).render(
      createElement(NetworkPrinterDialog, {
        registerName,
        registerColumns: 32,
        onUse: (printer: PosPrinter) => {
          used = printer;
        },
        onCancel: () => {},
      }),
    );
    const dialog = () => document.querySelector<HTMLElement>("[role=dialog]");
    const until = async <T>(find: () => T | null | undefined, what: string): Promise<T> => {
      for (let i = 0; i < 400; i += 1) {
        const found = find();
        if (found) return found;
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      throw new Error(`the dialog never showed ${what}`);
    };
    const button = (name: string | RegExp) =>
      [...(dialog()?.querySelectorAll("button") ?? [])].find((entry) =>
        typeof name === "string" ? entry.textContent?.trim() === name : name.test(entry.textContent ?? ""),
      );
    const found = await until(() => button(/^10\.\d+\.\d+\.\d+$/), "a printer");
    const listed = found.textContent;
    found.click();
    const identity = await until(
      () => document.querySelector("[data-testid=printer-identity]")?.textContent,
      "what the printer is",
    );
    const width = (dialog()?.querySelector("select") as HTMLSelectElement).value;
    button("Print a test")?.click();
    await until(
      () => (dialog()?.textContent?.includes("Does the dashed line") ? true : null),
      "the test's hint",
    );
    const use = await until(() => {
      const entry = button("Use this printer");
      return entry && !entry.disabled ? entry : null;
    }, "Use this printer enabled");
    use.click();
    return { listed, identity, width, used };
  },
};

declare global {
  // Global augmentation of the browser's window needs an interface.
  // eslint-disable-next-line @typescript-eslint/consistent-type-definitions
  interface Window {
    kestraneTillPrinting: typeof tillPrinting;
  }
}
window.kestraneTillPrinting = tillPrinting;
