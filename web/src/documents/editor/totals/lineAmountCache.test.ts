import { describe, expect, it } from "vitest";
import { computeDocumentTotals, computeLineAmount, defaultLineOptions } from "../../money/money";
import { cachedLineAmounts } from "./lineAmountCache";
import { rateBreakdown } from "./totalsBreakdown";
import {
  emptyDocumentForm,
  newDocumentLine,
  type DocumentForm,
  type DocumentLine,
} from "../../model/documentForm";

const rates = [0, 9, 21] as const;
const product = (index: number): DocumentLine => ({
  ...newDocumentLine(index),
  lineType: 1,
  quantity: String(1 + (index % 7)),
  priceUnit: `${10 + index}.25`,
  discount: index % 3 === 0 ? "5" : "0",
  discountType: index % 2 === 0 ? "percentage" : "amount",
  taxPercentage: rates[index % 3] ?? 0,
});

describe("cached line amounts", () => {
  it("works a line out once, and a replaced line again, apart for prices with and without tax", () => {
    const amountOf = cachedLineAmounts();
    const line = product(4);
    const first = amountOf(line, false);
    expect(first).toEqual(computeLineAmount(line, false));
    expect(amountOf(line, false)).toBe(first);
    expect(amountOf(line, true)).toEqual(computeLineAmount(line, true));
    const replaced = { ...line, quantity: "40" };
    expect(amountOf(replaced, false)).toEqual(computeLineAmount(replaced, false));
    expect(amountOf(replaced, false)).not.toEqual(first);
  });

  it("gives the totals and the rates' breakdown of working every line out, edit after edit", () => {
    const amountOf = cachedLineAmounts();
    let form: DocumentForm = {
      ...emptyDocumentForm(),
      globalDiscountValue: 10,
      lines: Array.from({ length: 200 }, (_, index) => product(index)),
    };
    const edits: ((current: DocumentForm) => DocumentForm)[] = [
      (current) => ({
        ...current,
        lines: current.lines.map((line, index) => (index === 7 ? { ...line, quantity: "7" } : line)),
      }),
      (current) => ({ ...current, priceIncludesVat: true }),
      (current) => ({
        ...current,
        lines: current.lines.map((line, index) => (index === 150 ? { ...line, taxPercentage: 0 } : line)),
      }),
      (current) => ({ ...current, lines: current.lines.slice(1) }),
    ];
    for (const edit of edits) {
      form = edit(form);
      const totals = computeDocumentTotals(form);
      expect(computeDocumentTotals(form, defaultLineOptions, amountOf)).toEqual(totals);
      expect(rateBreakdown(form, totals.discountAmount, amountOf)).toEqual(
        rateBreakdown(form, totals.discountAmount),
      );
    }
  });
});
