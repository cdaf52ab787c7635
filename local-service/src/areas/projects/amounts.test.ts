import { describe, expect, it } from "vitest";
import { readTypedAmount } from "./amounts.js";

const dot = { decimal: ".", thousand: "," };
const comma = { decimal: ",", thousand: "." };

describe("readTypedAmount", () => {
  it.each([
    ["12.50", dot, 12.5],
    ["1,234.5", dot, 1234.5],
    ["12,50", comma, 12.5],
    ["1.234,50", comma, 1234.5],
    ["1.250", comma, 1250],
    ["99.5", comma, 99.5],
    [15, dot, 15],
    ["", dot, null],
    [null, comma, null],
    ["12,50", dot, undefined],
    ["12.5.1", dot, undefined],
    ["ten", comma, undefined],
  ])("%j with %j is %j", (value, separators, expected) => {
    expect(readTypedAmount(value, separators)).toBe(expected);
  });
});
