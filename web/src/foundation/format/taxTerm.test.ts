import { act, renderHook, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { translate } from "../i18n/i18n";
import { applyTaxTerm, setTaxTermSource, setTaxTermVariables, useTaxTerm } from "./taxTerm";

afterEach(() => {
  setTaxTermSource(async () => null);
  setTaxTermVariables("Tax");
});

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

describe("useTaxTerm", () => {
  it("keeps the defaults until the user has a tax term", async () => {
    setTaxTermSource(async () => ({ taxTerm: "" }));
    const { result } = renderHook(() => useTaxTerm());
    await act(async () => {});
    expect(result.current).toEqual({ term: "VAT", regime: "vat_eu", country: null });
  });

  it("switches to the company's word and fills the text variables", async () => {
    setTaxTermSource(async () => ({ taxTerm: "GST", taxRegime: "gst_in", countryCode: "IN" }));
    const { result } = renderHook(() => useTaxTerm());
    await waitFor(() => expect(result.current).toEqual({ term: "GST", regime: "gst_in", country: "IN" }));
    expect(translate("label.tax_amount_test", "{{tax}} amount")).toBe("GST amount");
  });

  it("defaults the regime when the user has none", async () => {
    setTaxTermSource(async () => ({ taxTerm: "Sales tax", taxRegime: null }));
    const { result } = renderHook(() => useTaxTerm());
    await waitFor(() => expect(result.current.term).toBe("Sales tax"));
    expect(result.current.regime).toBe("vat_eu");
  });
});
