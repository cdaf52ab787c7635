import { describe, expect, it } from "vitest";
import { editableNumber, parseTypedNumber, type NumberSeparators } from "./typedNumber";

const point: NumberSeparators = { decimal: ".", thousand: "," };
const comma: NumberSeparators = { decimal: ",", thousand: "." };

const read = (text: string, separators: NumberSeparators) => {
  const typed = parseTypedNumber(text, separators);
  return typed.kind === "number" ? typed.value : typed.kind;
};

describe("parseTypedNumber", () => {
  it.each<[string, number | string, number | string]>([
    // typed, for a user who writes 1,250.00, for a user who writes 1.250,00
    ["1,250.00", 1250, "invalid"],
    ["1.250,00", "invalid", 1250],
    ["1 250,5", "invalid", 1250.5],
    ["1 250.5", 1250.5, "invalid"],
    ["-0.5", -0.5, -0.5],
    [".5", 0.5, 0.5],
    ["10.05", 10.05, 10.05],
    ["1e3", "invalid", "invalid"],
    ["12abc", "invalid", "invalid"],
    ["", "empty", "empty"],
    ["   ", "empty", "empty"],
    ["٣", 3, 3],
    ["١٢٫٥", "invalid", "invalid"],
    ["१२.५", 12.5, 12.5],
    ["1,250", 1250, 1.25],
    ["1.250", 1.25, 1250],
    ["12,50", "invalid", 12.5],
    ["97,50", "invalid", 97.5],
    ["500,00", "invalid", 500],
    ["0.500", 0.5, 0.5],
    ["1.250.000", "invalid", 1250000],
    ["1,250,000.75", 1250000.75, "invalid"],
    ["12,5,0", "invalid", "invalid"],
    ["1..5", "invalid", "invalid"],
    ["-", "invalid", "invalid"],
    ["+7", 7, 7],
    ["−3,5", "invalid", -3.5],
    ["12.", 12, 12],
    ["007", 7, 7],
    ["-0", 0, 0],
    ["5,000,000,000,000", 5e12, "invalid"],
    ["0,1", "invalid", 0.1],
  ])("reads %j as %j (1,250.00) and %j (1.250,00)", (text, withPoint, withComma) => {
    expect(read(text, point)).toBe(withPoint);
    expect(read(text, comma)).toBe(withComma);
  });

  it("keeps every typed digit and the sign in its point-decimal text", () => {
    expect(parseTypedNumber("-1.234.567,891", comma)).toEqual({
      kind: "number",
      value: -1234567.891,
      text: "-1234567.891",
    });
    expect(parseTypedNumber("10,050", comma)).toMatchObject({ text: "10.050" });
  });

  it.each<[NumberSeparators, string, number | string]>([
    [{ decimal: ".", thousand: "" }, "1250.5", 1250.5],
    [{ decimal: ".", thousand: "" }, "1,250.5", "invalid"],
    [{ decimal: ".", thousand: "'" }, "1'250.5", 1250.5],
    [{ decimal: ",", thousand: " " }, "1 250,5", 1250.5],
    [{ decimal: ",", thousand: " " }, "12.5", 12.5],
    [{ decimal: ",", thousand: "\u00a0" }, "1\u202f250,5", 1250.5],
  ])("with %j reads %j as %j", (separators, text, expected) => {
    expect(read(text, separators)).toBe(expected);
  });
});

describe("editableNumber", () => {
  it.each<[unknown, NumberSeparators, string]>([
    [12.5, comma, "12,5"],
    ["12.50", comma, "12,50"],
    [-0.5, point, "-0.5"],
    [1250, comma, "1250"],
    [1e-7, point, "0.0000001"],
    [null, comma, ""],
    ["", comma, ""],
    ["abc", comma, ""],
    [Number.NaN, point, ""],
  ])("shows %j as %j", (value, separators, expected) => {
    expect(editableNumber(value, separators)).toBe(expected);
  });
});
