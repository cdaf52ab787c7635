import { describe, expect, it } from "vitest";
import { emptyReportSection, reportSectionBody, reportSectionText } from "./reportSectionBody";

describe("reportSectionBody", () => {
  it.each([
    [
      "an empty form",
      {},
      { code: null, lineNumber: 0, description: null, headerText: null, showTaxAmount: true },
    ],
    [
      "a filled line",
      { code: "1a", lineNumber: "3", description: "Sales" },
      { code: "1a", lineNumber: 3, description: "Sales" },
    ],
    ["blank texts", { code: "  ", headerText: " " }, { code: null, headerText: null }],
    ["a line number that is no number", { lineNumber: "x" }, { lineNumber: -1 }],
  ])("sends %s", (_name, values, expected) => {
    expect(reportSectionBody({ ...emptyReportSection, ...values })).toMatchObject(expected);
  });
});

describe("reportSectionText", () => {
  it.each([
    [{ isHeaderText: true, headerText: "1 Supplies", description: "Supplies" }, "1 Supplies"],
    [{ isHeaderText: true, headerText: null, description: "Supplies" }, "Supplies"],
    [{ isHeaderText: true, headerText: "", description: null }, "—"],
    [{ isHeaderText: false, headerText: "Ignored", description: null }, "—"],
    [{ isHeaderText: false, headerText: null, description: "Input tax" }, "Input tax"],
  ])("shows %j as %s", (section, text) => {
    expect(reportSectionText(section)).toBe(text);
  });
});
