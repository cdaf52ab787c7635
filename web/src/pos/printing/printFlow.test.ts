// @vitest-environment jsdom
import { describe, expect, it, vi } from "vitest";
import { defaultRegisterSettings, type RegisterSettings } from "../protocol/registerSettings";
import { PrinterError } from "./printerError";
import { openCashDrawer, printSlip, receiptCashierName } from "./printFlow";

function slip(): Element {
  const element = document.createElement("div");
  element.className = "pos-slip";
  element.innerHTML = '<div class="pos-slip__row"><span>Total</span><strong>1.00</strong></div>';
  return element;
}

const settings = (fields: Partial<RegisterSettings>): RegisterSettings => ({
  ...defaultRegisterSettings,
  ...fields,
});

function deps(printBytes = vi.fn(async (_target: unknown, _bytes: Uint8Array) => {})) {
  return { printBytes, browserPrint: vi.fn(), showError: vi.fn(), columns: 32 };
}

describe("printing a slip", () => {
  it.each([
    ["a browser register", settings({ receiptPrinter: "browser" }), slip()],
    ["a missing slip", settings({ receiptPrinter: "usb" }), null],
  ])("opens the print dialog for %s", async (_case, register, element) => {
    const d = deps();
    await printSlip(element, register, d);
    expect(d.browserPrint).toHaveBeenCalledTimes(1);
    expect(d.printBytes).not.toHaveBeenCalled();
  });

  it("sends the slip's bytes at the device's width to the register's printer", async () => {
    const d = deps();
    await printSlip(slip(), settings({ receiptPrinter: "serial", printerBaudRate: 19200 }), d);
    expect(d.printBytes).toHaveBeenCalledWith(
      { connection: "serial", baudRate: 19200 },
      expect.any(Uint8Array),
    );
    const bytes = d.printBytes.mock.calls[0]?.[1] ?? new Uint8Array();
    expect(new TextDecoder().decode(bytes)).toContain(`Total${" ".repeat(23)}1.00\n`);
    expect(d.browserPrint).not.toHaveBeenCalled();
  });

  it("falls back to the print dialog after the error toast when the printer fails", async () => {
    const d = deps(
      vi.fn(async () => {
        throw new PrinterError("The printer did not print: paper out", "failed");
      }),
    );
    await printSlip(slip(), settings({ receiptPrinter: "network" }), d);
    expect(d.showError).toHaveBeenCalledWith(
      "The receipt printer did not print: The printer did not print: paper out Printing through the browser instead.",
    );
    expect(d.browserPrint).toHaveBeenCalledTimes(1);
  });
});

describe("the cash drawer", () => {
  it.each([
    ["a browser register", settings({ receiptPrinter: "browser", cashDrawer: true }), false],
    ["no drawer", settings({ receiptPrinter: "usb", cashDrawer: false }), false],
    ["a direct printer with a drawer", settings({ receiptPrinter: "usb", cashDrawer: true }), true],
  ])("%s pulses: %s", async (_case, register, pulses) => {
    const d = deps();
    await openCashDrawer(register, d);
    expect(d.printBytes.mock.calls.map((call) => [...call[1]])).toEqual(
      pulses ? [[27, 112, 0, 25, 250]] : [],
    );
  });

  it("says why the drawer did not open, or that no reason was given", async () => {
    const d = deps(
      vi.fn(async () => {
        throw new Error("");
      }),
    );
    await openCashDrawer(settings({ receiptPrinter: "usb", cashDrawer: true }), d);
    expect(d.showError).toHaveBeenCalledWith("The cash drawer did not open: no reason given.");
  });
});

describe("the cashier on a receipt", () => {
  const bootstrap = { cashiers: [{ id: 3, name: "Ann", canApprove: false }] };
  it.each([
    [{ cashierName: "Bob", cashierId: 3 }, "Bob"],
    [{ cashierId: "3" }, "Ann"],
    [{ cashierId: 8 }, "Sam"],
  ])("%o is served by %s", (order, name) => {
    expect(receiptCashierName(order, bootstrap, "Sam")).toBe(name);
  });
});
