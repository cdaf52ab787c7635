import { describe, expect, it } from "vitest";
import { gstinCheckCharacter, isValidGstin } from "./gstin";
import { normalizeTaxNumber, taxIdRuleFor, validateTaxNumber } from "./taxNumberRules";

describe("normalizeTaxNumber", () => {
  it.each([
    ["8512.34.567.B01", "NL", "851234567B01"],
    ["NL 8512.34.567.B01", "nl ", "851234567B01"],
    [" 12-34/56 ", "", "123456"],
    ["GB", "GB", "GB"],
    [" -./ ", "DE", null],
    ["", "DE", null],
    [null, "DE", null],
    ["de123", "XYZ", "DE123"],
  ])("%j for %j gives %j", (number, country, expected) => {
    expect(normalizeTaxNumber(number, country)).toBe(expected);
  });
});

describe("taxIdRuleFor", () => {
  it.each([
    [" in ", "GSTIN", true],
    ["GB", "VAT registration number", true],
    ["AU", "ABN", true],
    ["NZ", "IRD number", true],
    ["CA", "Business Number (GST/HST)", true],
    ["SG", "UEN / GST registration number", false],
    ["US", "EIN / state tax registration", false],
    ["GR", "VAT number", false],
    ["SE", "VAT number", false],
  ])("%j has the rule %j", (country, label, hasChecksum) => {
    expect(taxIdRuleFor(country)).toMatchObject({ label, hasChecksum });
  });

  it.each(["", "   ", "CH", "NO", "JP", "EL", "constructor"])("%j has no rule", (country) => {
    expect(taxIdRuleFor(country)).toBeNull();
  });
});

describe("GSTIN check character", () => {
  it("matches the example number and refuses a changed 13th character", () => {
    expect(gstinCheckCharacter("27AAPFU0939F1Z")).toBe("V");
    expect(gstinCheckCharacter("27AAPFU0939F2Z")).toBe("U");
    expect(isValidGstin("27AAPFU0939F2ZV")).toBe(false);
    expect(isValidGstin("27AAPFU0939F2ZU")).toBe(true);
  });

  it("gives no character for one outside its alphabet", () => {
    expect(gstinCheckCharacter("27AAPFU0939F1z")).toBe("");
  });
});

const gstinMessage =
  "Enter a valid 15-character GSTIN (for example 27AAPFU0939F1ZV). Check for a mistyped character.";
const ukFormat = "A UK VAT number is 9 digits (or 12 for a branch registration), for example 980780684.";
const ukCheck =
  "This UK VAT number fails its check digits — one character is probably mistyped or transposed.";
const nzLength = "An IRD number is 8 or 9 digits, for example 49-091-850.";
const nzRange = "This is outside the range Inland Revenue issues IRD numbers from.";
const nzCheck = "This IRD number fails its check digit — one digit is probably mistyped or transposed.";

describe("validateTaxNumber", () => {
  it.each([
    // India
    ["27AAPFU0939F1ZV", "IN", "valid", "27AAPFU0939F1ZV", { pan: "AAPFU0939F", stateCode: "27" }],
    ["27aapfu0939f1zv", "in", "valid", "27AAPFU0939F1ZV", { pan: "AAPFU0939F", stateCode: "27" }],
    ["27AAPFU0939F2ZV", "IN", "invalid", "27AAPFU0939F2ZV", {}],
    ["39AAPFU0939F1ZV", "IN", "invalid", "39AAPFU0939F1ZV", {}],
    // United Kingdom
    ["980780684", "GB", "valid", "980780684", {}],
    ["GB 980 7806 84", "GB", "valid", "980780684", {}],
    ["980780684123", "GB", "valid", "980780684123", { branch: "123" }],
    ["GD123", "GB", "valid", "GD123", { series: "government-department" }],
    ["HA600", "GB", "valid", "HA600", { series: "health-authority" }],
    // Australia, New Zealand, Canada, Singapore, United States
    ["51 824 753 556", "AU", "valid", "51824753556", {}],
    ["49-091-850", "NZ", "valid", "49091850", {}],
    [
      "123456782RT0001",
      "CA",
      "valid",
      "123456782RT0001",
      {
        businessNumber: "123456782",
        programCode: "RT",
        programAccount: "0001",
        isGstAccount: "yes",
      },
    ],
    [
      "123456782RC0001",
      "CA",
      "valid",
      "123456782RC0001",
      {
        businessNumber: "123456782",
        programCode: "RC",
        programAccount: "0001",
        isGstAccount: "no",
      },
    ],
    ["123456782", "CA", "valid", "123456782", { businessNumber: "123456782" }],
    ["200312345A", "SG", "valid", "200312345A", {}],
    ["T09LL0001B", "SG", "valid", "T09LL0001B", {}],
    ["12-3456789", "US", "valid", "123456789", { kind: "ein" }],
    ["ABC123", "US", "unchecked", "ABC123", {}],
    // EU pattern countries
    ["GR123456789", "GR", "valid", "123456789", { vatPrefix: "EL" }],
    ["EL123456789", "GR", "valid", "123456789", { vatPrefix: "EL" }],
    ["123456789", "GR", "valid", "123456789", { vatPrefix: "EL" }],
    ["DEDE123456789", "DE", "valid", "123456789", { vatPrefix: "DE" }],
    ["NL 8512.34.567.B01", "NL", "valid", "851234567B01", { vatPrefix: "NL" }],
    ["ATU12345678", "AT", "valid", "U12345678", { vatPrefix: "AT" }],
    // No rule, or nothing to check
    ["T-1234.5678", "JP", "unchecked", "T12345678", {}],
    ["12345", "", "unchecked", "12345", {}],
    ["   ", "IN", "unchecked", null, {}],
  ])("%j for %j is %s", (number, country, status, normalised, derived) => {
    expect(validateTaxNumber(number, country)).toEqual({
      status,
      normalised,
      message: status === "invalid" ? expect.any(String) : null,
      derived,
    });
  });

  it.each([
    ["27AAPFU0939F2ZV", "IN", gstinMessage],
    ["980780685", "GB", ukCheck],
    ["98078068", "GB", ukFormat],
    ["GD567", "GB", ukFormat],
    [
      "123456789",
      "AU",
      "That looks like a 9-digit ACN. An ABN is 11 digits — the ACN appears at the end of it.",
    ],
    ["51824753557", "AU", "This ABN fails its check digits — one digit is probably mistyped or transposed."],
    ["5182475355", "AU", "An ABN is 11 digits, for example 51 824 753 556."],
    ["9999999", "NZ", nzLength],
    ["160000000", "NZ", nzRange],
    ["09999999", "NZ", nzRange],
    ["49091851", "NZ", nzCheck],
    ["123456789RT01", "CA", expect.stringMatching(/^A Business Number is 9 digits/)],
    [
      "123456783",
      "CA",
      "This Business Number fails its check digit — one digit is probably mistyped or transposed.",
    ],
    ["12345", "SG", "A Singapore UEN looks like 200312345A, 53212345B or T09LL0001B."],
    ["001234567", "US", "A tax registration number cannot begin with 00."],
    ["12345678", "GR", "This does not match the VAT number format for GR."],
    ["EL", "GR", "This does not match the VAT number format for GR."],
    ["DE12345678", "DE", "This does not match the VAT number format for DE."],
  ])("%j for %j fails with its message", (number, country, message) => {
    const result = validateTaxNumber(number, country);
    expect(result).toMatchObject({ status: "invalid", message, derived: {} });
  });
});
