import { describe, expect, it } from "vitest";
import { bankAccountBody, emptyBankAccount } from "./bankAccountBody";

describe("bankAccountBody", () => {
  it.each([
    [
      "empty optional texts as null",
      { bankName: "Chase", bankAccountNumber: "123", bicCode: " " },
      { bankAccountName: null, routingNumber: null, bicCode: null, achCompanyId: null },
    ],
    [
      "filled texts as typed",
      { routingNumber: "021000021", achCompanyId: "1123456789", bankAccountName: "Harbor" },
      { routingNumber: "021000021", achCompanyId: "1123456789", bankAccountName: "Harbor" },
    ],
    ["required texts kept even when empty", {}, { bankName: "", bankAccountNumber: "" }],
  ])("%s", (_, values, expected) => {
    expect(bankAccountBody({ ...emptyBankAccount, ...values })).toMatchObject(expected);
  });
});
