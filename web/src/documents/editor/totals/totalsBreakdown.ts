// The tax of a document by rate and, for GST companies, by CGST/SGST or IGST: display figures
// recomputed from the form.

import { customerStateCode, isIntraStateSupply } from "../../../shared/accounts/taxNumbers/gstin";
import type { DocumentFormConfig } from "../../api/documentSchemas";
import {
  computeDocumentTotals,
  computeLineAmount,
  splitGst,
  type GstCategory,
  type LineAmountOf,
} from "../../money/money";
import { lineTypes, type DocumentForm } from "../../model/documentForm";

export type RateRow = { rate: number; base: number; tax: number };
export type GstRow = { category: GstCategory; rate: number; amount: number };

/**
 * Base and tax per rate above zero, highest rate first. The discounted net is shared out by each
 * rate's part of the subtotal, as the totals do, so a credit note's rows add up to its tax too.
 */
export function rateBreakdown(
  form: DocumentForm,
  discountAmount: number = computeDocumentTotals(form).discountAmount,
  amountOf: LineAmountOf = computeLineAmount,
): RateRow[] {
  const netByRate = new Map<number, number>();
  let subtotal = 0;
  for (const line of form.lines) {
    if (line.lineType !== lineTypes.product) continue;
    const { net, taxPercentage } = amountOf(line, form.priceIncludesVat);
    subtotal += net;
    netByRate.set(taxPercentage, (netByRate.get(taxPercentage) ?? 0) + net);
  }
  const discounted = subtotal - discountAmount;
  return [...netByRate.entries()]
    .filter(([rate]) => rate > 0)
    .sort(([left], [right]) => right - left)
    .map(([rate, net]) => {
      const base = subtotal === 0 ? 0 : discounted * (net / subtotal);
      return { rate, base, tax: (base * rate) / 100 };
    });
}

/**
 * Whether the supply stays within the supplier's state. A supply to a special economic zone is
 * always inter-state, whatever the addresses say.
 */
export function isIntraStateDocument(
  form: DocumentForm,
  gst: NonNullable<DocumentFormConfig["gst"]>,
): boolean {
  if (form.sezSupply) return false;
  const customer = customerStateCode(form.accountTaxNumber, form.billingAddress.state, gst.stateCodesByName);
  return isIntraStateSupply(gst.supplierStateCode, customer);
}

/** The GST rows of a breakdown: the same category and rate added together, in first-seen order. */
export function gstRows(breakdown: readonly RateRow[], intraState: boolean): GstRow[] {
  const rows: GstRow[] = [];
  for (const { rate, tax } of breakdown) {
    for (const part of splitGst(tax, rate, intraState)) {
      const same = rows.find((row) => row.category === part.category && row.rate === part.rate);
      if (same) same.amount += part.amount;
      else rows.push({ ...part });
    }
  }
  return rows;
}

/** What is due when paid early: the total less a fixed amount (type 1) or a percentage. */
export function ifPaidEarly(total: number, discount: number, type: number | null): number {
  return type === 1 ? total - discount : total * (1 - discount / 100);
}
