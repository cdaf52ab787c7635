// The document being typed, turned into what the layout canvas draws: addresses, lines, totals,
// tax summary, header fields and placeholders. Pure; recomputed on every change of the form.
import type { DocumentData } from "../../documentDesigner/public";
import { formatDate } from "../../foundation/format/dateFormat";
import {
  computeDocumentTotals,
  computeLineAmount,
  type DocumentTotals,
  type LineAmount,
} from "../money/money";
import { readAmount, roundMoney } from "../../foundation/format/money";
import {
  flexFieldKeys,
  lineTypes,
  type DocumentAddress,
  type DocumentForm,
  type DocumentLine,
} from "../model/documentForm";

type Cell = { value: string; number?: boolean };
export type SelectboxChoices = Record<string, { value: string; label: string }[]>;

export function formatRatePercent(rate: number): string {
  return `${roundMoney(rate)}%`;
}

export function formatAmount2(amount: number): string {
  return roundMoney(amount).toFixed(2);
}

/** A country's name in `language`; the code itself when no name is known. */
export function countryDisplayName(code: string | null | undefined, language = "en"): string {
  if (!code) return "";
  const upper = code.toUpperCase();
  try {
    return new Intl.DisplayNames([language || "en"], { type: "region" }).of(upper) ?? upper;
  } catch {
    return upper;
  }
}

export function previewAddress(name: string, address: DocumentAddress, language: string) {
  return {
    name: name ?? "",
    street: address.street ?? "",
    postalCode: address.postalCode ?? "",
    city: address.city ?? "",
    country: countryDisplayName(address.countryCode, language),
  };
}

function productLines(form: Pick<DocumentForm, "lines">): DocumentLine[] {
  return form.lines.filter((line) => line.lineType === lineTypes.product);
}

// The editor's lines are values: a line that did not change is the same object after a keystroke.
// Its amounts and cells are kept for it, so a keystroke works out the one line it changed, and the
// canvas gets the same cells for the others and skips drawing them again.
type KeptLine = {
  priceIncludesVat: boolean;
  amount: LineAmount;
  rowNumber: number;
  cells: Record<string, Cell> | null;
};
const keptLines = new WeakMap<DocumentLine, KeptLine>();

function keptLine(line: DocumentLine, priceIncludesVat: boolean): KeptLine {
  const kept = keptLines.get(line);
  if (kept && kept.priceIncludesVat === priceIncludesVat) return kept;
  const fresh: KeptLine = {
    priceIncludesVat,
    amount: computeLineAmount(line, priceIncludesVat),
    rowNumber: 0,
    cells: null,
  };
  keptLines.set(line, fresh);
  return fresh;
}

function lineCells(line: DocumentLine, rowNumber: number, { net, tax }: LineAmount): Record<string, Cell> {
  const text = (value: string | null | undefined): Cell => ({ value: value ?? "" });
  const money = (value: string): Cell => ({ value, number: true });
  return {
    rowNumber: { value: String(rowNumber) },
    articleCode: text(line.articleCode),
    productNumber: text(line.productNumber),
    stockLocation: text(line.stockLocation),
    productSupplierId: text(line.productSupplierId),
    productDescription: text(line.productDescription),
    quantity: text(line.quantity),
    dateProduct: text(line.dateProduct),
    hsn: text(line.hsnCode),
    productName: text(line.description),
    unitId: text(line.unitText),
    unitPrice: money(line.priceUnit ?? ""),
    discount: money(line.discount ?? ""),
    taxCodeId: { value: formatRatePercent(line.taxPercentage) },
    amountTax: money(formatAmount2(tax)),
    amountTotal: money(formatAmount2(net)),
    priceIncludedVat: money(formatAmount2(net + tax)),
  };
}

export function previewLines(form: Pick<DocumentForm, "lines" | "priceIncludesVat">): Record<string, Cell>[] {
  return productLines(form).map((line, index) => {
    const kept = keptLine(line, form.priceIncludesVat);
    if (kept.cells === null || kept.rowNumber !== index + 1) {
      kept.rowNumber = index + 1;
      kept.cells = lineCells(line, index + 1, kept.amount);
    }
    return kept.cells;
  });
}

type TotalsForm = Pick<
  DocumentForm,
  | "lines"
  | "priceIncludesVat"
  | "globalDiscountType"
  | "globalDiscountValue"
  | "adjustmentAmount"
  | "amountShipping"
  | "amountDeposit"
  | "amountSecurityDeposit"
  | "amountAdvancePaymentTotal"
  | "documentSettings"
>;

function totalsOf(form: TotalsForm) {
  return computeDocumentTotals(form);
}

export function previewTotals(
  form: TotalsForm,
  totals: DocumentTotals = totalsOf(form),
): DocumentData["totals"] {
  const rates = new Set(productLines(form).map((line) => line.taxPercentage));
  const [onlyRate] = rates;
  return {
    excludingTax: String(roundMoney(totals.subtotal)),
    discount: String(roundMoney(totals.discountAmount)),
    discountRows: "0",
    afterDiscount: String(roundMoney(totals.subtotal - totals.discountAmount)),
    taxLabel: rates.size === 1 && onlyRate !== undefined ? formatRatePercent(onlyRate) : "",
    tax: String(roundMoney(totals.taxAmount)),
    includingTax: String(roundMoney(totals.totalCharged)),
    deposit: String(readAmount(form.amountDeposit)),
    grandTotal: String(roundMoney(totals.total)),
    advancePayment: String(readAmount(form.amountAdvancePaymentTotal)),
    securityDeposit: String(readAmount(form.amountSecurityDeposit)),
    // Nothing is paid on a document being edited: all of it is still due.
    pendingPayment: String(roundMoney(totals.total)),
    shipping: String(readAmount(form.amountShipping)),
  };
}

/**
 * The tax per rate, highest rate first. With a global discount the tax of each rate is the share of
 * the discounted net, as the totals reckon it, so the entries add up to the tax the totals show.
 */
export function previewTaxSummary(
  form: TotalsForm,
  totals: DocumentTotals = totalsOf(form),
): DocumentData["taxSummary"] {
  const lines = productLines(form);
  const netByRate = new Map<number, number>();
  const taxByRate = new Map<number, number>();
  for (const line of lines) {
    const { net, tax } = keptLine(line, form.priceIncludesVat).amount;
    netByRate.set(line.taxPercentage, (netByRate.get(line.taxPercentage) ?? 0) + net);
    taxByRate.set(line.taxPercentage, (taxByRate.get(line.taxPercentage) ?? 0) + tax);
  }
  // The subtotal and the global discount, which an advance payment does not change.
  const discounted = totals.discountAmount !== 0 && totals.subtotal !== 0;
  const netAfter = totals.subtotal - totals.discountAmount;
  return [...taxByRate.keys()]
    .sort((a, b) => b - a)
    .map((rate) => {
      const amount = discounted
        ? (netAfter * ((netByRate.get(rate) ?? 0) / totals.subtotal) * rate) / 100
        : (taxByRate.get(rate) ?? 0);
      return { label: formatRatePercent(rate), amount: formatAmount2(amount) };
    });
}

export function buildPreviewPlaceholders(
  form: DocumentForm,
  selectboxChoices: SelectboxChoices = {},
): Record<string, string> {
  const placeholders: Record<string, string> = {
    "[documentNumber]": form.documentNumber ?? "",
    "[customerNumber]": form.customerNumber ?? "",
    "[accountVatNumber]": form.accountTaxNumber ?? "",
    "[documentDate]": formatDate(form.dateDocument),
    "[documentDateExpire]": formatDate(form.dateExpiration),
    "[documentDateDelivery]": formatDate(form.dateDelivery),
  };
  for (const key of flexFieldKeys) {
    const value = form[key] ?? "";
    const domain = form.flexFieldDomains?.[key];
    const choice =
      domain && value !== "" ? selectboxChoices[domain]?.find((option) => option.value === value) : undefined;
    placeholders[`[${key}]`] = choice?.label ?? value;
  }
  return placeholders;
}

export function buildPreviewDocumentData(form: DocumentForm, companyVatNumber = ""): DocumentData {
  const totals = totalsOf(form);
  const billing = previewAddress(form.accountName, form.billingAddress, form.language);
  const withDeposit = form.documentSettings?.showAmountDeposit === true;
  return {
    billingAddress: billing,
    shippingAddress: form.hasShippingAddress
      ? previewAddress(form.accountName, form.shippingAddress, form.language)
      : billing,
    lines: previewLines(form),
    totals: previewTotals(form, totals),
    taxSummary: previewTaxSummary(form, totals),
    fields: {
      customer: form.accountName ?? "",
      number: form.documentNumber ?? "",
      amountDue: formatAmount2(withDeposit ? totals.total : totals.totalCharged),
      dueDate: formatDate(form.datePayment),
      deliveryDate: formatDate(form.dateDelivery),
      project: "",
      reference: "",
      poNumber: "",
      specification: "",
      placeOfSupply: "",
      supplierGstin: companyVatNumber,
      buyerGstin: form.accountTaxNumber ?? "",
      reverseCharge: productLines(form).some((line) => line.taxReverse) ? "Yes" : "No",
    },
  };
}
