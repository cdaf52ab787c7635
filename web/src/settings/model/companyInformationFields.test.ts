import { describe, expect, it } from "vitest";
import {
  identityFields,
  isBillingCountryOutsideRegime,
  legalFormChoices,
  toInformationPayload,
} from "./companyInformationFields";

describe("identity fields by regime", () => {
  it("an Indian company fills in its registration and PAN/TAN, no chamber of commerce or EU VAT number", () => {
    const fields = identityFields("gst_in");
    expect(fields.taxNumber?.label).toBe("GST number (GSTIN)");
    expect(fields.secondary?.key).toBe("identification");
    expect(fields.extras.map((extra) => [extra.key, extra.upperCase])).toEqual([
      ["pan", true],
      ["tan", true],
    ]);
    expect(fields.euVat).toBe(false);
    expect(fields.legalForms).toContain("Private limited company");
  });

  it.each([
    ["vat_eu", "cocNumber", true, "Tax number"],
    ["sales_us", null, false, "Tax ID (EIN)"],
    ["no_tax", "identification", false, null],
    [null, "cocNumber", true, "Tax number"],
  ])("%s: secondary %s, EU VAT %s, tax number %s", (regime, secondary, euVat, taxLabel) => {
    const fields = identityFields(regime);
    expect(fields.secondary?.key ?? null).toBe(secondary);
    expect(fields.euVat).toBe(euVat);
    expect(fields.taxNumber?.label ?? null).toBe(taxLabel);
    expect(fields.legalForms).toBeNull();
  });

  it("keeps a stored legal form the regime does not list", () => {
    expect(legalFormChoices(["LLP"], "Cooperative")).toEqual(["LLP", "Cooperative"]);
    expect(legalFormChoices(["LLP"], "LLP")).toEqual(["LLP"]);
    expect(legalFormChoices(["LLP"], null)).toEqual(["LLP"]);
  });
});

describe("the company information record", () => {
  it.each([
    ["DE", "vat_eu", false],
    ["IN", "vat_eu", true],
    ["US", "gst_in", true],
    ["IN", "gst_in", false],
    ["", "gst_in", false],
    [null, "vat_eu", false],
  ])("billing country %s under %s is outside: %s", (country, regime, outside) => {
    expect(isBillingCountryOutsideRegime(country, regime)).toBe(outside);
  });

  it.each([
    ["an emptied website", { website: "" }, { website: null }],
    ["blank text", { fax: "  " }, { fax: null }],
    ["typed text", { name: "Acme" }, { name: "Acme" }],
    ["switches", { shippingIsSameAsBilling: true }, { shippingIsSameAsBilling: true }],
    ["employees typed", { numberOfEmployees: "12" }, { numberOfEmployees: 12 }],
    ["no employees", { numberOfEmployees: "" }, { numberOfEmployees: null }],
  ])("%s", (_name, values, expected) => {
    expect(toInformationPayload(values)).toEqual(expected);
  });
});
