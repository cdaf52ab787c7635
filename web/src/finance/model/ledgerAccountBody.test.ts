import { describe, expect, it } from "vitest";
import {
  defaultTaxCountry,
  emptyLedgerAccount,
  emptyTaxCode,
  isForeignTaxCountry,
  ledgerAccountBody,
  taxCodeBody,
} from "./ledgerAccountBody";

describe("ledgerAccountBody", () => {
  it("sends empty texts as null and an empty type as null", () => {
    expect(ledgerAccountBody({ ...emptyLedgerAccount, code: "4950", description: " " })).toEqual({
      code: "4950",
      description: null,
      codeAlias: null,
      codeReference: null,
      codeReferenceDescription: null,
      balanceSide: "D",
      balanceType: "P",
      ledgerAccountScheme: "default",
      taxCode: null,
      typeCode: null,
      remark: null,
      excludeTaxListing: false,
      isBlocked: false,
      isDefault: false,
    });
  });

  it.each([
    [{ typeCode: "9" }, { typeCode: 9 }],
    [
      { balanceSide: "C", balanceType: "B" },
      { balanceSide: "C", balanceType: "B" },
    ],
    [
      { balanceSide: "", balanceType: "X" },
      { balanceSide: "D", balanceType: "P" },
    ],
    [{ ledgerAccountScheme: "" }, { ledgerAccountScheme: "default" }],
    [
      { taxCode: "VAT21", remark: "Kept" },
      { taxCode: "VAT21", remark: "Kept" },
    ],
  ])("%j → %j", (values, expected) => {
    expect(ledgerAccountBody({ ...emptyLedgerAccount, ...values })).toMatchObject(expected);
  });
});

describe("taxCodeBody", () => {
  it("sends empty description, country, code type and transaction type as null", () => {
    expect(taxCodeBody({ ...emptyTaxCode, taxCode: "X" })).toMatchObject({
      taxCode: "X",
      description: null,
      taxCountryCode: null,
      taxCodeType: null,
      taxTransactionType: null,
    });
  });
});

describe("defaultTaxCountry", () => {
  const one = [{ value: "US" }];
  const three = [{ value: "NL" }, { value: "BE" }, { value: "DE" }];
  it.each([
    ["new code takes the company's country", "", three, "NL", true, "NL"],
    ["new code without a company country takes the only offer", "", one, "", true, "US"],
    ["new code without a company country and several offers stays empty", "", three, "", true, ""],
    ["stored empty country takes the only offer", "", one, "US", false, "US"],
    ["stored empty country with several offers stays empty", "", three, "NL", false, ""],
    ["a chosen country stays", "BE", three, "NL", true, "BE"],
  ])("%s", (_, current, countries, company, isNew, expected) => {
    expect(defaultTaxCountry(current, countries, company, isNew)).toBe(expected);
  });
});

describe("isForeignTaxCountry", () => {
  it.each([
    ["BE", "NL", true],
    ["NL", "NL", false],
    ["BE", "", false],
    ["", "NL", false],
  ])("%s for a company in %s → %s", (selected, company, expected) => {
    expect(isForeignTaxCountry(selected, company)).toBe(expected);
  });
});
