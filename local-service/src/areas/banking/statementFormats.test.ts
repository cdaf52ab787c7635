import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { formatOfFileName, parseStructured } from "./statementFormats.js";

const fixture = (name: string) =>
  readFileSync(new URL(`../../../fixtures/bank/${name}`, import.meta.url), "utf8");

describe("structured bank files", () => {
  it.each([
    [
      "december.mt940",
      {
        format: "mt940",
        ibanNumber: "NL91INGB0001234567",
        openingBalance: 12500,
        closingBalance: 13664.5,
        first: {
          date: "2026-12-02",
          amount: 1210,
          debitCredit: "credit",
          contraAccountName: "ACME RETAIL GMBH",
          contraAccount: "NL02ABNA0123456789",
          description: "Invoice INV-1001",
          reference: "INV-1001",
        },
        debits: 1,
      },
    ],
    [
      "december.camt.xml",
      {
        format: "Camt",
        bankName: "ING Bank",
        ibanNumber: "NL91INGB0001234567",
        openingBalance: 1000,
        closingBalance: 1150,
        first: {
          date: "2026-12-07",
          amount: 200,
          debitCredit: "credit",
          contraAccountName: "Initech",
          contraAccount: "DE89370400440532013000",
          description: "Invoice INV-1030",
          reference: "E2E-1",
        },
        debits: 1,
      },
    ],
    [
      "card.ofx",
      {
        format: "ofx",
        ibanNumber: "000123456789",
        openingBalance: null,
        closingBalance: -139.99,
        first: { date: "2026-12-05", amount: 19.99, debitCredit: "debit", description: "Hosting December" },
        debits: 2,
      },
    ],
  ])("reads %s", (name, expected) => {
    const { first, debits, ...header } = expected;
    const parsed = parseStructured(fixture(name), name, "auto");
    expect(parsed).toMatchObject(header);
    expect(parsed?.lines[0]).toMatchObject(first);
    expect(parsed?.lines.filter((line) => line.debitCredit === "debit")).toHaveLength(debits);
  });

  it.each([
    ["a.xml", "Camt"],
    ["a.STA", "mt940structured"],
    ["a.940", "mt940"],
    ["a.qbo", "ofx"],
    ["a.txt", null],
  ])("names the format of %s", (name, format) => {
    expect(formatOfFileName(name)).toBe(format);
  });

  it("reads nothing from an unknown extension on auto, or from a file of another format", () => {
    expect(parseStructured(fixture("december.mt940"), "statement.txt", "auto")).toBeNull();
    expect(parseStructured(fixture("december.mt940"), "statement.txt", "ofx")).toBeNull();
    expect(parseStructured(fixture("december.mt940"), "statement.txt", "mt940")?.lines).toHaveLength(2);
  });
});
