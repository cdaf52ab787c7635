// The editor's line operations: pure functions from a form to the next form. Every operation that
// inserts, removes or moves lines renumbers `sortOrder` 0, 1, 2 … in list order.

import type { DocumentTaxCode } from "../../api/documentSchemas";
import {
  emptyDocumentLine,
  lineTypes,
  newDocumentLine,
  newLineKey,
  type DocumentForm,
  type DocumentLine,
} from "../../model/documentForm";
import { formatConvertedPrice, normalizeQuantity, readDecimal } from "../../model/numberText";

export const euReverseChargeTaxCodeType = "vat_reverse_eu";

function renumbered(lines: DocumentLine[]): DocumentLine[] {
  return lines.map((line, index) => (line.sortOrder === index ? line : { ...line, sortOrder: index }));
}

function withLines(form: DocumentForm, lines: DocumentLine[]): DocumentForm {
  return { ...form, lines: renumbered(lines) };
}

/** The EU reverse-charge tax code that a patch sets, if it sets one. */
export function reverseChargeCodeOf(
  patch: Partial<DocumentLine>,
  taxCodes: readonly DocumentTaxCode[],
): DocumentTaxCode | null {
  if (!patch.taxCodeId) return null;
  const code = taxCodes.find((taxCode) => taxCode.id === patch.taxCodeId);
  return code?.taxCodeType === euReverseChargeTaxCodeType ? code : null;
}

/** Merges `patch` into one line; an EU reverse-charge tax code spreads to every product line. */
export function setLine(
  form: DocumentForm,
  index: number,
  patch: Partial<DocumentLine>,
  taxCodes: readonly DocumentTaxCode[],
): DocumentForm {
  if (index < 0 || index >= form.lines.length) return form;
  const reverseCode = reverseChargeCodeOf(patch, taxCodes);
  const lines = form.lines.map((line, at) => {
    if (at === index) return { ...line, ...patch };
    if (reverseCode && line.lineType === lineTypes.product) {
      return { ...line, taxCodeId: reverseCode.id, taxPercentage: reverseCode.percentage };
    }
    return line;
  });
  return { ...form, lines };
}

function appendLine(form: DocumentForm, fields: Partial<DocumentLine>): DocumentForm {
  return { ...form, lines: [...form.lines, { ...newDocumentLine(form.lines.length), ...fields }] };
}

export const addLine = (form: DocumentForm) => appendLine(form, {});
export const addTextLine = (form: DocumentForm) =>
  appendLine(form, { lineType: lineTypes.text, extraText: "" });
export const addSubTotalLine = (form: DocumentForm) => appendLine(form, { lineType: lineTypes.subtotal });
export const addDepositLine = (form: DocumentForm) => appendLine(form, { lineType: lineTypes.deposit });
export const addHeaderLine = (form: DocumentForm) =>
  appendLine(form, { lineType: lineTypes.header, extraText: "" });

export function insertLine(form: DocumentForm, index: number): DocumentForm {
  const at = Math.max(0, Math.min(index, form.lines.length));
  return withLines(form, [...form.lines.slice(0, at), newDocumentLine(at), ...form.lines.slice(at)]);
}

export function removeLine(form: DocumentForm, index: number): DocumentForm {
  if (index < 0 || index >= form.lines.length) return form;
  return withLines(
    form,
    form.lines.filter((_line, at) => at !== index),
  );
}

/** A copy right after the line; it has no id and never invoices the same hours twice. */
export function duplicateLine(form: DocumentForm, index: number): DocumentForm {
  const line = form.lines[index];
  if (!line) return form;
  const copy: DocumentLine = { ...line, id: null, timesheetIds: null, clientKey: newLineKey() };
  return withLines(form, [...form.lines.slice(0, index + 1), copy, ...form.lines.slice(index + 1)]);
}

export function reorderLines(form: DocumentForm, from: number, to: number): DocumentForm {
  const line = form.lines[from];
  if (!line || to < 0 || to >= form.lines.length || from === to) return form;
  const lines = form.lines.filter((_line, at) => at !== from);
  lines.splice(to, 0, line);
  return withLines(form, lines);
}

/** A product of a product group as the grid inserts it. */
export type GroupProduct = {
  productId: string;
  name?: string | null;
  description?: string | null;
  productNumber?: string | null;
  salePrice?: string | number | null;
  taxCodeId?: string | null;
  unitId?: string | null;
  quantityDefault?: string | number | null;
  discount?: string | number | null;
  discountType?: string | null;
};

/** Replaces the line at `index` by one product line per product of a group, in order. */
export function insertGroupLines(
  form: DocumentForm,
  index: number,
  products: readonly GroupProduct[],
  taxCodes: readonly DocumentTaxCode[],
): DocumentForm {
  if (index < 0 || index >= form.lines.length) return form;
  const groupLines = products.map((product): DocumentLine => ({
    ...newDocumentLine(0),
    productId: product.productId,
    description: product.description || product.name || "",
    productNumber: product.productNumber ?? null,
    priceUnit:
      product.salePrice === null || product.salePrice === undefined || product.salePrice === ""
        ? "0.00"
        : String(product.salePrice),
    taxCodeId: product.taxCodeId ?? null,
    taxPercentage: taxCodes.find((code) => code.id === product.taxCodeId)?.percentage ?? 0,
    unitId: product.unitId ?? null,
    quantity: normalizeQuantity(product.quantityDefault, "1"),
    discount: normalizeQuantity(product.discount, "0"),
    discountType: product.discountType === "amount" ? "amount" : "percentage",
    amountTotal: "0.00",
  }));
  return withLines(form, [...form.lines.slice(0, index), ...groupLines, ...form.lines.slice(index + 1)]);
}

function completeLine(fields: Partial<DocumentLine>): DocumentLine {
  return { ...emptyDocumentLine, ...fields, clientKey: newLineKey() };
}

export function insertLinesBelow(
  form: DocumentForm,
  index: number,
  lines: readonly Partial<DocumentLine>[],
): DocumentForm {
  const at = Math.max(0, Math.min(index + 1, form.lines.length));
  return withLines(form, [...form.lines.slice(0, at), ...lines.map(completeLine), ...form.lines.slice(at)]);
}

/** Appends imported lines; product lines follow the document's reverse charge. */
export function importLines(form: DocumentForm, lines: readonly Partial<DocumentLine>[]): DocumentForm {
  const reverse = form.lines.some((line) => line.taxReverse);
  const imported = lines.map((fields) => {
    const line = completeLine(fields);
    return line.lineType === lineTypes.product ? { ...line, taxReverse: reverse } : line;
  });
  return withLines(form, [...form.lines, ...imported]);
}

/**
 * Flips whether unit prices include tax; with `convert`, every priced product line is converted
 * by 1 + rate and written with exactly 2 decimals; a line at 0 % keeps its price as typed.
 */
export function togglePriceIncludesVat(form: DocumentForm, convert: boolean): DocumentForm {
  const toGross = !form.priceIncludesVat;
  if (!convert) return { ...form, priceIncludesVat: toGross };
  const lines = form.lines.map((line) => {
    const price = readDecimal(line.priceUnit) ?? 0;
    if (line.lineType !== lineTypes.product || price === 0) return line;
    const factor = 1 + line.taxPercentage / 100;
    if (factor === 1) return line;
    return { ...line, priceUnit: formatConvertedPrice(toGross ? price * factor : price / factor) };
  });
  return { ...form, priceIncludesVat: toGross, lines };
}

export function setReverseCharge(form: DocumentForm, on: boolean): DocumentForm {
  return {
    ...form,
    lines: form.lines.map((line) =>
      line.lineType === lineTypes.product && line.taxReverse !== on ? { ...line, taxReverse: on } : line,
    ),
  };
}
