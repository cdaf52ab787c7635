import { describe, expect, it } from "vitest";
import { applyTaxTerm } from "./taxTerm";

describe("applyTaxTerm", () => {
  it.each([
    ["VAT number", "VAT", "VAT number"],
    ["VAT number", "GST", "GST number"],
    ["VAT rate and VAT", "GST", "GST rate and GST"],
    ["VATable goods and vat", "GST", "VATable goods and vat"],
    ["Reverse-charge VAT.", "Sales tax", "Reverse-charge Sales tax."],
  ])("%j with %s gives %j", (text, term, expected) => {
    expect(applyTaxTerm(text, term)).toBe(expected);
  });
});
