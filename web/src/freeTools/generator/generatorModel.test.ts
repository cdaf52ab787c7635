import { describe, expect, it } from "vitest";
import {
  amountOf,
  automaticScale,
  buildPayload,
  downloadFileName,
  emptyLine,
  emptyParty,
  freeTotals,
  hasSomethingToDraw,
  isUnderstoodNumber,
  lineFromSample,
  lineHasContent,
  localIsoDate,
  sampleLinesSignature,
  startMeta,
  zoomStep,
  type FreeLine,
} from "./generatorModel";

const line = (fields: Partial<FreeLine>): FreeLine => ({ ...emptyLine(), ...fields });

describe("line content", () => {
  it.each([
    [{}, false],
    [{ quantity: "5", taxPercentage: "21" }, false],
    [{ description: "  " }, false],
    [{ description: "Repair" }, true],
    [{ unitPrice: " 12 " }, true],
  ])("%j has content: %s", (fields, expected) => {
    expect(lineHasContent(line(fields))).toBe(expected);
  });
});

describe("totals and line amounts", () => {
  it("totals only the lines with content, prices without tax", () => {
    const totals = freeTotals([
      line({ description: "Design", quantity: "2", unitPrice: "150", taxPercentage: "20" }),
      line({ quantity: "9", unitPrice: "", taxPercentage: "50" }),
      line({ description: "Print", unitPrice: "80" }),
    ]);
    expect(totals).toMatchObject({ subtotal: 380, taxAmount: 60, totalCharged: 440 });
  });

  it.each([
    ["1,000", "0", { net: 1000, tax: 0 }],
    ["19.99", "21", { net: 19.99, tax: 4.2 }],
    ["10", "abc", { net: 10, tax: 0 }],
    ["10", "7.5 %", { net: 10, tax: 0.75 }],
    ["", "20", { net: 0, tax: 0 }],
  ])("a price of %j at tax %j gives %j", (unitPrice, taxPercentage, expected) => {
    expect(amountOf(line({ unitPrice, taxPercentage }))).toEqual(expected);
  });
});

describe("numbers the visitor should retype", () => {
  it.each([
    ["", true],
    ["1000.50", true],
    [" 12 ", true],
    ["-3", true],
    [".5", true],
    ["1,000", true],
    ["12,50", false],
    ["12 kg", false],
    ["1e3", false],
    ["abc", false],
  ])("%j is understood: %s", (text, expected) => {
    expect(isUnderstoodNumber(text)).toBe(expected);
  });
});

describe("payload", () => {
  const meta = { ...startMeta("INV-0001", new Date(2026, 0, 5)), dateDue: "" };

  it("keeps the service's key order and sends empty title and standard layout as null", () => {
    const payload = buildPayload(
      { ...emptyParty(), city: "Leeds", name: "Harbour Studio" },
      emptyParty(),
      [line({ description: "Work", unitPrice: "10" }), line({ quantity: "3" })],
      meta,
    );
    expect(Object.keys(payload)).toEqual([
      "seller",
      "buyer",
      "lines",
      "documentNumber",
      "dateDocument",
      "dateDue",
      "currency",
      "notes",
      "template",
      "layout",
      "documentTitle",
      "logo",
    ]);
    expect(Object.keys(payload.seller)).toEqual([
      "name",
      "contactName",
      "email",
      "phone",
      "taxNumber",
      "street",
      "postalCode",
      "city",
      "countryCode",
    ]);
    expect(payload).toMatchObject({
      lines: [{ description: "Work", quantity: "1", unitPrice: "10", taxPercentage: "0" }],
      dateDocument: "2026-01-05",
      dateDue: "",
      currency: "USD",
      template: "default",
      layout: null,
      documentTitle: null,
      logo: null,
    });
  });

  it("sends a chosen layout and title as typed", () => {
    const payload = buildPayload(emptyParty(), emptyParty(), [emptyLine()], {
      ...meta,
      layout: "compact",
      documentTitle: "Tax invoice",
    });
    expect(payload).toMatchObject({ layout: "compact", documentTitle: "Tax invoice", lines: [] });
  });
});

describe("whether there is something to draw", () => {
  const meta = startMeta("INV-0001");
  it.each([
    ["nothing typed", {}, false],
    [
      "number, dates, notes and colour only",
      { meta: { notes: "Thanks", template: "vivid", dateDue: "2026-02-01" } },
      false,
    ],
    ["a line", { lines: [line({ description: "Work" })] }, true],
    ["a buyer's city", { buyer: { city: "Pune" } }, true],
    ["a title", { meta: { documentTitle: "Receipt" } }, true],
    ["a layout", { meta: { layout: "banner" } }, true],
    ["a logo", { meta: { logo: "data:image/png;base64,AA==" } }, true],
  ])("%s: %s", (_, parts: { lines?: FreeLine[]; buyer?: object; meta?: object }, expected) => {
    expect(
      hasSomethingToDraw(emptyParty(), { ...emptyParty(), ...parts.buyer }, parts.lines ?? [emptyLine()], {
        ...meta,
        ...parts.meta,
      }),
    ).toBe(expected);
  });
});

describe("download name", () => {
  it.each([
    ["INV-0042", "invoice", "INV-0042.pdf"],
    ["", "invoice", "invoice.pdf"],
    ["   ", "packingNote", "packingNote.pdf"],
  ])("%j of %s saves as %s", (number, type, name) => {
    expect(downloadFileName(number, type)).toBe(name);
  });
});

describe("samples", () => {
  it("signs lines by trimmed description, quantity, price and tax only", () => {
    const typed = [line({ description: " Mug ", quantity: "12", unitPrice: "8.50", taxPercentage: "20" })];
    const fromSample = [
      { description: "Mug", quantity: "12", unitPrice: "8.50", taxPercentage: "20", sku: "M1" },
    ];
    expect(sampleLinesSignature(typed)).toBe(sampleLinesSignature(fromSample));
    expect(sampleLinesSignature(typed)).toBe('[["Mug","12","8.50","20"]]');
    expect(sampleLinesSignature([{ ...typed[0], unitPrice: "8.5" }])).not.toBe(
      sampleLinesSignature(fromSample),
    );
  });

  it("lays a sample line over an empty line and keeps its further keys", () => {
    expect(lineFromSample({ description: "Mug", unitPrice: 8.5, sku: "M1" })).toEqual({
      description: "Mug",
      quantity: "1",
      unitPrice: "8.5",
      taxPercentage: "0",
      sku: "M1",
    });
  });
});

describe("zoom", () => {
  it.each([
    [0.63, 0.1, 0.73],
    [0.3, -0.1, 0.25],
    [0.25, -0.1, 0.25],
    [1.95, 0.1, 2],
    [1, -0.1, 0.9],
  ])("%s stepped by %s gives %s", (current, delta, expected) => {
    expect(zoomStep(current, delta)).toBe(expected);
  });

  it.each([
    [1200, 794, 1],
    [397, 794, 0.5],
    [500, null, 1],
  ])("a %s px viewport for a %s px page scales by %s", (viewport, page, expected) => {
    expect(automaticScale(viewport, page)).toBe(expected);
  });
});

describe("start values", () => {
  it("starts with the catalogue number, today's local date and US dollars", () => {
    expect(startMeta("PO-0001", new Date(2026, 11, 31, 23, 30))).toMatchObject({
      documentNumber: "PO-0001",
      dateDocument: "2026-12-31",
      currency: "USD",
      template: "default",
      layout: "",
      logo: null,
    });
    expect(localIsoDate(new Date(2027, 1, 3))).toBe("2027-02-03");
  });
});
