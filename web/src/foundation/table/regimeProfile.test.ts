import { describe, expect, it } from "vitest";
import { getRegimeProfile, getTaxCountry, isCountryInRegime, regimeOfCountry } from "./regimeProfile";

describe("regimeOfCountry", () => {
  it.each([
    ["IN", "gst_in"],
    [" in ", "gst_in"],
    ["US", "sales_us"],
    ["MY", "sst_my"],
    ["JP", "consumption_jp"],
    ["KY", "no_tax"],
    ["VG", "no_tax"],
    ["BM", "no_tax"],
    ["AI", "no_tax"],
    ["AU", "gst"],
    ["NZ", "gst"],
    ["SG", "gst"],
    ["ca", "gst"],
    ["AE", "vat_gulf"],
    ["SA", "vat_gulf"],
    ["BH", "vat_gulf"],
    ["OM", "vat_gulf"],
    ["NL", "vat_eu"],
    ["BR", "vat_eu"],
    ["", "vat_eu"],
  ])("%s → %s", (country, regime) => {
    expect(regimeOfCountry(country)).toBe(regime);
  });
});

describe("getRegimeProfile", () => {
  it.each([
    ["vat_eu", "Tax number", "coc", "CoC number", true],
    ["vat_gulf", "VAT number (TRN)", "none", "", false],
    ["gst_in", "GST number (GSTIN)", "cin", "CIN / LLPIN / Firm registration no.", false],
    ["gst", "GST number", "none", "", false],
    ["sst_my", "SST number", "registration", "Company registration no. (SSM)", false],
    ["consumption_jp", "Corporate Number", "none", "", false],
    ["sales_us", "Tax ID (EIN)", "none", "", false],
    ["no_tax", null, "registration", "Company registration no.", false],
    ["unheard_of", "Tax number", "coc", "CoC number", true],
    [null, "Tax number", "coc", "CoC number", true],
  ])("%s", (regime, taxNumberLabel, secondary, secondaryLabel, showEuVat) => {
    const profile = getRegimeProfile(regime);
    expect({
      taxNumberLabel: profile.taxNumberLabel,
      secondary: profile.secondary,
      secondaryLabel: profile.secondaryLabel,
      showEuVat: profile.showEuVat,
    }).toEqual({ taxNumberLabel, secondary, secondaryLabel, showEuVat });
  });

  it("only gst_in has help, extras and legal forms", () => {
    const india = getRegimeProfile("gst_in");
    expect(india.extras?.map((extra) => [extra.key, extra.label, extra.placeholder])).toEqual([
      ["pan", "PAN", "AAAAA9999A"],
      ["tan", "TAN", "AAAA99999A"],
    ]);
    expect(india.legalForms).toHaveLength(8);
    expect(india.taxNumberHelp).toBe("Optional — leave empty if the business is not GST-registered.");
    expect(getRegimeProfile("gst").extras).toBeUndefined();
  });
});

describe("isCountryInRegime and getTaxCountry", () => {
  it.each([
    ["in", "gst_in", true],
    ["", "gst_in", true],
    [null, "sales_us", true],
    ["DE", "gst_in", false],
    ["DE", "", true],
    ["AE", "vat_gulf", true],
  ])("%s in %s: %s", (country, regime, expected) => {
    expect(isCountryInRegime(country, regime)).toBe(expected);
  });

  it.each([
    ["gst_in", "in", "IN"],
    ["gst_in", "DE", "IN"],
    ["sales_us", null, "US"],
    ["vat_eu", "de", "DE"],
    ["gst", "NZ", "NZ"],
    ["gst", "FR", null],
  ])("%s with %s → %s", (regime, country, expected) => {
    expect(getTaxCountry(regime, country)).toBe(expected);
  });
});
