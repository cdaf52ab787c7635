import { describe, expect, it } from "vitest";
import { fallbackDateOrder, guessDateOrder, parseBillDate } from "./dateOrder.js";

describe("guessDateOrder", () => {
  it.each([
    { texts: ["28/11/2026", "02/12/2026"], order: "dmy", guessed: false },
    { texts: ["11/28/2026", "12/02/2026"], order: "mdy", guessed: false },
    { texts: ["03/04/2026", "05/06/2026"], order: "dmy", guessed: true },
    { texts: ["2026-11-28", "2026-12-02"], order: "dmy", guessed: true },
    { texts: ["28.11.26", "1-2-2026"], order: "dmy", guessed: false },
    { texts: ["13/01/2026", "14/01/2026", "01/15/2026"], order: "dmy", guessed: false },
    { texts: ["01/13/2026", "01/14/2026", "15/01/2026"], order: "mdy", guessed: false },
    { texts: [], order: "dmy", guessed: true },
  ] as const)("$texts → $order (guessed $guessed)", ({ texts, order, guessed }) => {
    expect(guessDateOrder(texts, "dmy")).toEqual({ order, guessed });
  });

  it("takes the fallback only when nothing proves an order", () => {
    expect(guessDateOrder(["03/04/2026"], "mdy")).toEqual({ order: "mdy", guessed: true });
    expect(guessDateOrder(["13/04/2026"], "mdy")).toEqual({ order: "dmy", guessed: false });
  });
});

describe("parseBillDate", () => {
  it.each([
    ["03/04/2026", "dmy", "2026-04-03"],
    ["03/04/2026", "mdy", "2026-03-04"],
    ["28.11.26", "dmy", "2026-11-28"],
    ["2026-02-28", "mdy", "2026-02-28"],
    ["28/11/2026", "mdy", null],
    ["31/02/2026", "dmy", null],
    ["29/02/2028", "dmy", "2028-02-29"],
    ["next Tuesday", "dmy", null],
    ["", "dmy", null],
  ] as const)("%s read %s → %s", (text, order, iso) => {
    expect(parseBillDate(text, order)).toBe(iso);
  });
});

describe("fallbackDateOrder", () => {
  it.each([
    [["Bill No.", "Vendor", "Bill Date"], "mdy"],
    [["*ContactName", "*InvoiceNumber", "*InvoiceDate"], "dmy"],
    [["Supplier", "Number", "Date"], "dmy"],
  ] as const)("%j → %s", (headings, order) => {
    expect(fallbackDateOrder(headings)).toBe(order);
  });
});
