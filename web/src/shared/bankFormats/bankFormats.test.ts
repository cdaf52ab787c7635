import { describe, expect, it } from "vitest";
import { abaCheckDigitOk, normalizeRoutingCode, resolveBankFormat, validateRoutingCode } from "./bankFormats";

describe("resolveBankFormat", () => {
  it.each([
    [" de ", "DE", true, "IBAN", "label.pdf_bank_account_number", null],
    ["GB", "GB", false, "Account number", "label.account_number", "Sort code"],
    ["us", "US", false, "Account number", "label.account_number", "Routing number (ABA)"],
    ["IN", "IN", false, "Account number", "label.account_number", "IFSC code"],
    ["NZ", "NZ", false, "Account number", "label.account_number", null],
    ["", "", false, "Account number", "label.account_number", null],
    [null, "", false, "Account number", "label.account_number", null],
    [undefined, "", false, "Account number", "label.account_number", null],
    ["ZZ", "ZZ", false, "Account number", "label.account_number", null],
    ["toString", "TOSTRING", false, "Account number", "label.account_number", null],
  ])("%j resolves to %s", (given, countryCode, usesIban, accountLabel, accountLabelKey, routingLabel) => {
    const format = resolveBankFormat(given);
    expect(format).toMatchObject({ countryCode, usesIban, accountLabel, accountLabelKey, routingLabel });
    if (routingLabel === null) {
      expect(format).toMatchObject({
        routingLabelKey: null,
        routingPattern: null,
        routingExample: null,
        routingChecksum: false,
      });
    }
  });

  it("builds a fresh record on every call", () => {
    const first = resolveBankFormat("US");
    first.routingLabel = "changed";
    expect(resolveBankFormat("US").routingLabel).toBe("Routing number (ABA)");
  });

  it("gives each routing country a well-formed example that passes its own check", () => {
    for (const country of ["US", "GB", "AU", "IN", "CA"]) {
      const format = resolveBankFormat(country);
      expect(format.routingExample).not.toBeNull();
      expect(validateRoutingCode(format.routingExample, country)).toBeNull();
    }
  });
});

describe("normalizeRoutingCode and abaCheckDigitOk", () => {
  it.each([
    ["20-30-53", "203053"],
    [" hdfc 0000.123/ ", "HDFC0000123"],
    ["a\tb", "AB"],
    [null, ""],
  ])("normalises %j to %j", (given, expected) => {
    expect(normalizeRoutingCode(given)).toBe(expected);
  });

  it.each([
    ["021000021", true],
    ["021000022", false],
    ["02100002", false],
    ["", false],
  ])("ABA check of %j is %s", (digits, expected) => {
    expect(abaCheckDigitOk(digits)).toBe(expected);
  });
});

describe("validateRoutingCode", () => {
  it.each([
    ["021000021", "US", null],
    ["021000022", "US", "This routing number (ABA) fails its check digit — one character is mistyped."],
    ["02100", "US", "This does not match the routing number (ABA) format for US."],
    ["", "US", null],
    [" - - ", "US", null],
    [null, "US", null],
    ["hdfc0000123", "IN", null],
    ["HDFC1000123", "IN", "This does not match the IFSC code format for IN."],
    ["20-30-53", "GB", null],
    ["2030", "gb", "This does not match the sort code format for GB."],
    ["06200", "AU", "This does not match the BSB format for AU."],
    ["0000200", "CA", "This does not match the transit & institution number format for CA."],
    ["anything at all", "DE", null],
    ["<>!", "NZ", null],
    ["123", "ZZ", null],
  ])("%j for %s gives %j", (code, country, expected) => {
    expect(validateRoutingCode(code, country)).toBe(expected);
  });
});
