import { describe, expect, it } from "vitest";
import { cleanCode, shownResetTables } from "./dangerZone";
import { canSwitchRegime, codeLines, countryName, regimeName, type RegimePreview } from "./regimeSwitch";

const preview = (fields: Partial<RegimePreview> = {}): RegimePreview => ({
  noChange: false,
  currentRegime: "vat_eu",
  targetRegime: "gst_in",
  alreadySeeded: false,
  newCodesToAdd: 4,
  currentCodeCount: 3,
  ...fields,
});

describe("enabling the regime switch", () => {
  const ready = {
    preview: preview(),
    boxes: [true, true, true],
    typed: "India",
    countryName: "India",
    running: false,
  };
  it.each([
    ["everything in place", ready, true],
    ["the name in another case with blanks around it", { ...ready, typed: "  iNDIA " }, true],
    ["a box left empty", { ...ready, boxes: [true, false, true] }, false],
    ["another name", { ...ready, typed: "Indi" }, false],
    ["nothing typed", { ...ready, typed: "" }, false],
    ["no preview yet", { ...ready, preview: null }, false],
    ["a preview without a change", { ...ready, preview: preview({ noChange: true }) }, false],
    ["a switch already running", { ...ready, running: true }, false],
  ])("%s: %s", (_name, confirmation, enabled) => {
    expect(canSwitchRegime(confirmation)).toBe(enabled);
  });
});

describe("the switch's texts", () => {
  it.each([
    [
      preview({ newCodesToAdd: 1, currentCodeCount: 1 }),
      "Adds 1 India tax code.",
      "Your 1 existing tax code are kept (never deleted).",
    ],
    [
      preview({ newCodesToAdd: 2, currentCodeCount: 2 }),
      "Adds 2 India tax codes.",
      "Your 2 existing tax codes are kept (never deleted).",
    ],
    [
      preview({ newCodesToAdd: 0, currentCodeCount: 0 }),
      "Adds 0 India tax codes.",
      "Your 0 existing tax codes are kept (never deleted).",
    ],
    [
      preview({ alreadySeeded: true, currentCodeCount: 7 }),
      "India tax codes are already present — no new codes added.",
      "Your 7 existing tax codes are kept (never deleted).",
    ],
  ])("%#", (given, added, kept) => {
    expect(codeLines(given, "India")).toEqual([added, kept]);
  });

  it.each([
    ["gst_in", "GST (India)"],
    ["no_tax", "No consumption tax"],
    ["vat_xx", "vat_xx"],
  ])("regime %s reads %s", (regime, name) => {
    expect(regimeName(regime)).toBe(name);
  });

  it("names a country by its label, else its code", () => {
    const countries = [{ value: "IN", label: "India" }];
    expect([countryName(countries, "IN"), countryName(countries, "ZZ")]).toEqual(["India", "ZZ"]);
  });
});

describe("the danger zone", () => {
  it("lists the first six of a reset plan of eight tables", () => {
    const tables = Array.from({ length: 8 }, (_, index) => ({ table: `t${index + 1}`, rows: index }));
    expect(shownResetTables(tables).map((table) => table.table)).toEqual([
      "t1",
      "t2",
      "t3",
      "t4",
      "t5",
      "t6",
    ]);
    expect(shownResetTables(tables.slice(0, 2))).toHaveLength(2);
  });

  it.each([
    [" 123456 ", "123456"],
    ["\t654321\n", "654321"],
    ["12 34", "12 34"],
  ])("a pasted code %j is sent as %j", (typed, sent) => {
    expect(cleanCode(typed)).toBe(sent);
  });
});
