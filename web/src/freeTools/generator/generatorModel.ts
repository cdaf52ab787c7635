import { parseTypedNumber } from "../../foundation/format/typedNumber";
import {
  computeDocumentTotals,
  computeLineAmount,
  type DocumentTotals,
  type LineAmount,
  type MoneyLine,
} from "../../documents/public";
import { readAmount, roundMoney } from "../../foundation/format/money";

/** One party of a free document; every field is text as typed. */
export type FreeParty = {
  name: string;
  contactName: string;
  email: string;
  phone: string;
  taxNumber: string;
  street: string;
  postalCode: string;
  city: string;
  countryCode: string;
};

/** One line as typed; lines from a sample keep any further keys it gives. */
export type FreeLine = {
  description: string;
  quantity: string;
  unitPrice: string;
  taxPercentage: string;
  [extra: string]: unknown;
};

export const freeCurrencies = ["USD", "EUR", "GBP", "CAD", "AUD", "INR"] as const;

export type FreeDocumentMeta = {
  documentNumber: string;
  dateDocument: string;
  dateDue: string;
  currency: string;
  notes: string;
  template: string;
  layout: string;
  documentTitle: string;
  logo: string | null;
};

export type FreeDocumentPayload = {
  seller: FreeParty;
  buyer: FreeParty;
  lines: FreeLine[];
  documentNumber: string;
  dateDocument: string;
  dateDue: string;
  currency: string;
  notes: string;
  template: string;
  layout: string | null;
  documentTitle: string | null;
  logo: string | null;
};

export const emptyParty = (): FreeParty => ({
  name: "",
  contactName: "",
  email: "",
  phone: "",
  taxNumber: "",
  street: "",
  postalCode: "",
  city: "",
  countryCode: "",
});

export const emptyLine = (): FreeLine => ({
  description: "",
  quantity: "1",
  unitPrice: "",
  taxPercentage: "0",
});

/** Today's date in the local calendar, YYYY-MM-DD. */
export function localIsoDate(now: Date = new Date()): string {
  const pad = (value: number) => String(value).padStart(2, "0");
  return `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
}

export function startMeta(numberPrefix: string, now: Date = new Date()): FreeDocumentMeta {
  return {
    documentNumber: numberPrefix,
    dateDocument: localIsoDate(now),
    dateDue: "",
    currency: "USD",
    notes: "",
    template: "default",
    layout: "",
    documentTitle: "",
    logo: null,
  };
}

/** A line counts when it has a description or a unit price; quantity and tax alone do not. */
export function lineHasContent(line: FreeLine): boolean {
  return line.description.trim() !== "" || line.unitPrice.trim() !== "";
}

/**
 * Whether a quantity, price or tax text reads as a number in the visitor's number format (or a
 * plain point decimal); a field that does not is marked and the document is not made from it.
 */
export function isUnderstoodNumber(text: string): boolean {
  return parseTypedNumber(text).kind !== "invalid";
}

/** A quantity, price or tax text as a point-decimal number text; the text itself when it is none. */
export function numberText(text: string): string {
  const typed = parseTypedNumber(text);
  if (typed.kind === "number") return typed.text;
  return typed.kind === "empty" ? "" : text;
}

/** Whether every number of the lines that count reads as a number. */
export function linesUnderstood(lines: readonly FreeLine[]): boolean {
  return lines.every((line) =>
    [line.quantity, line.unitPrice, line.taxPercentage].every((text) => isUnderstoodNumber(text)),
  );
}

const plainLine = (line: FreeLine): FreeLine => ({
  ...line,
  quantity: numberText(line.quantity),
  unitPrice: numberText(line.unitPrice),
  taxPercentage: numberText(line.taxPercentage),
});

function moneyLine(line: FreeLine): MoneyLine {
  return {
    lineType: 1,
    quantity: numberText(line.quantity),
    priceUnit: numberText(line.unitPrice),
    discount: "0",
    discountType: "percentage",
    taxPercentage: readAmount(numberText(line.taxPercentage)),
  };
}

/** Net and tax of one line, as the document arithmetic works them out. */
export function amountOf(line: FreeLine): Pick<LineAmount, "net" | "tax"> {
  const { net, tax } = computeLineAmount(moneyLine(line), false);
  return { net, tax };
}

/** The totals of the lines with content: prices without tax, no document discount. */
export function freeTotals(lines: readonly FreeLine[]): DocumentTotals {
  return computeDocumentTotals({
    lines: lines.filter(lineHasContent).map(moneyLine),
    priceIncludesVat: false,
    globalDiscountType: "percentage",
    globalDiscountValue: 0,
  });
}

const partyKeys: Array<keyof FreeParty> = [
  "name",
  "contactName",
  "email",
  "phone",
  "taxNumber",
  "street",
  "postalCode",
  "city",
  "countryCode",
];

const orderedParty = (party: FreeParty): FreeParty =>
  Object.fromEntries(partyKeys.map((key) => [key, party[key]])) as FreeParty;

const partyIsBlank = (party: FreeParty) => partyKeys.every((key) => party[key].trim() === "");

/** The body of the preview and PDF calls, its keys in the order the service reads them. */
export function buildPayload(
  seller: FreeParty,
  buyer: FreeParty,
  lines: readonly FreeLine[],
  meta: FreeDocumentMeta,
): FreeDocumentPayload {
  return {
    seller: orderedParty(seller),
    buyer: orderedParty(buyer),
    lines: lines.filter(lineHasContent).map(plainLine),
    documentNumber: meta.documentNumber,
    dateDocument: meta.dateDocument,
    dateDue: meta.dateDue,
    currency: meta.currency,
    notes: meta.notes,
    template: meta.template,
    layout: meta.layout === "" ? null : meta.layout,
    documentTitle: meta.documentTitle.trim() === "" ? null : meta.documentTitle,
    logo: meta.logo,
  };
}

/** Whether there is anything to draw: number, dates, currency, notes and colour alone are not. */
export function hasSomethingToDraw(
  seller: FreeParty,
  buyer: FreeParty,
  lines: readonly FreeLine[],
  meta: FreeDocumentMeta,
): boolean {
  return (
    lines.some(lineHasContent) ||
    !partyIsBlank(seller) ||
    !partyIsBlank(buyer) ||
    meta.documentTitle.trim() !== "" ||
    meta.layout !== "" ||
    meta.logo !== null
  );
}

/** The file name of a downloaded document: its number, else its type, then ".pdf". */
export function downloadFileName(documentNumber: string, documentType: string): string {
  return `${documentNumber.trim() === "" ? documentType : documentNumber.trim()}.pdf`;
}

/** The lines as the design panel compares them: trimmed description, quantity, price, tax. */
export function sampleLinesSignature(lines: ReadonlyArray<Partial<FreeLine>>): string {
  return JSON.stringify(
    lines.map((line) => [
      String(line.description ?? "").trim(),
      String(line.quantity ?? ""),
      String(line.unitPrice ?? ""),
      String(line.taxPercentage ?? ""),
    ]),
  );
}

/** A sample's line laid over an empty line, so missing fields take the empty line's values. */
export function lineFromSample(sampleLine: Record<string, unknown>): FreeLine {
  const line: FreeLine = { ...emptyLine(), ...sampleLine };
  for (const key of ["description", "quantity", "unitPrice", "taxPercentage"] as const) {
    const value: unknown = line[key];
    if (typeof value === "number") line[key] = String(value);
    else if (typeof value !== "string") line[key] = emptyLine()[key];
  }
  return line;
}

export const minZoom = 0.25;
export const maxZoom = 2;

/** One zoom step from the current scale: rounded to two decimals and kept within 0.25 to 2. */
export function zoomStep(current: number, delta: number): number {
  const next = roundMoney(current + delta);
  return Math.min(maxZoom, Math.max(minZoom, next));
}

/** The scale that fits the page into the viewport, never enlarging; 1 before the page is measured. */
export function automaticScale(viewportWidth: number, pageWidth: number | null): number {
  if (pageWidth === null || pageWidth <= 0 || viewportWidth <= 0) return 1;
  return Math.min(1, viewportWidth / pageWidth);
}
