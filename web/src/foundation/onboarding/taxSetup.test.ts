import { describe, expect, it } from "vitest";
import { describeTaxSetup, formatRate, type TaxSystem } from "./taxSetup";

const gst: TaxSystem = {
  regime: "gst_in",
  system: "GST",
  codes: 6,
  rates: [0, 5, 12.5, 18],
  hasReturnLayout: true,
  fallback: false,
};
const salesTax: TaxSystem = {
  regime: "sales_us",
  system: "Sales Tax",
  codes: 1,
  rates: [0],
  hasReturnLayout: false,
  fallback: false,
};

describe("tax setup panel", () => {
  it.each([
    [18, "18%"],
    [7.5, "7.5%"],
    [12.5, "12.5%"],
    [7.25, "7.25%"],
    [0, "0%"],
    [6.125, "6.13%"],
  ])("formatRate(%d) = %s", (rate, text) => {
    expect(formatRate(rate)).toBe(text);
  });

  it("lists the rates and the return layout", () => {
    expect(describeTaxSetup(gst, "India", "", {})).toEqual({
      tone: "info",
      title: "India uses GST.",
      body: "Your company will be set up with 6 preconfigured GST codes (0%, 5%, 12.5%, 18%) and the local tax return layout.",
      note: null,
    });
  });

  it.each([
    ["", "Pick your state and your codes start at its statutory rate.", "(0%)"],
    [
      "Texas",
      "That is Texas’s statutory state rate. Cities and counties can add to it, so check your combined rate under Finance → Tax Codes.",
      "(6.25%)",
    ],
    ["Oregon", "Oregon levies no statewide general sales tax, so 0% is the correct setup there.", "(0%)"],
  ])("US state %s", (state, note, rates) => {
    const panel = describeTaxSetup(salesTax, "United States", state, { Texas: 6.25, Oregon: 0 });
    expect(panel).toMatchObject({ tone: "info", note });
    expect(panel?.body).toContain(rates);
    expect(panel?.body).not.toContain("return layout");
  });

  it("speaks of one code in the singular", () => {
    expect(describeTaxSetup(salesTax, "United States", "Texas", { Texas: 6.25 })?.body).toBe(
      "Your company will be set up with 1 preconfigured Sales Tax code (6.25%).",
    );
  });

  it("warns for a country without a verified setup, and says nothing without an entry", () => {
    expect(describeTaxSetup({ ...gst, fallback: true, codes: 3 }, "Brazil", "", {})).toMatchObject({
      tone: "warning",
      title: "No verified tax setup for Brazil yet.",
      body: expect.stringContaining("(3 sample tax codes)"),
    });
    expect(describeTaxSetup(undefined, "Nowhere", "", {})).toBeNull();
  });
});
