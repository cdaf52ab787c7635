import { describe, expect, it } from "vitest";
import { journalLabel, sourceDocumentType, sourceLabel } from "./journalLabels";

const t = (key: string, fallback: string) => `${fallback}@${key}`;

describe("journalLabel", () => {
  it.each([
    ["Petty cash", "cash", "Petty cash"],
    ["Sales", "sales", "Sales@label.journal_sales"],
    [null, "general", "General@label.journal_general"],
    [null, "payroll", "payroll"],
    ["Own", null, "Own"],
    [null, null, "—"],
  ])("%s of type %s → %s", (name, type, expected) => {
    expect(journalLabel(name, type, t)).toBe(expected);
  });
});

describe("sourceLabel", () => {
  it.each([
    [null, "No source@label.source_none"],
    ["manual", "Manual@label.source_manual"],
    ["bankStatementLine", "Bank line@label.source_bank_line"],
    ["purchaseCreditNote", "Purchase credit note"],
    ["fixed_asset_depreciation", "Fixed asset depreciation"],
  ])("%s → %s", (source, expected) => {
    expect(sourceLabel(source, t)).toBe(expected);
  });
});

describe("sourceDocumentType", () => {
  it.each([
    ["purchases", "purchase"],
    ["sales", "invoice"],
    [null, "invoice"],
  ])("%s → %s", (type, expected) => {
    expect(sourceDocumentType(type)).toBe(expected);
  });
});
