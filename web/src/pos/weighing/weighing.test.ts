import { describe, expect, it } from "vitest";
import { gtinCheckDigit, labelPrefixes, parseInStoreBarcode, type LabelRules } from "./inStoreBarcodes";
import { createScaleLineReader, parseScaleLine } from "./scaleLines";

const rules: LabelRules = { weightPrefixes: ["21"], pricePrefixes: ["23"], upcPriceCheckDigit: true };
const withCheck = (digits: string) => `${digits}${gtinCheckDigit(digits)}`;

describe("in-store labels", () => {
  it.each([
    ["400638133393", 1],
    ["9638507", 4],
    ["03600029145", 2],
  ])("the check digit of %s is %i", (digits, check) => {
    expect(gtinCheckDigit(digits)).toBe(check);
  });

  it.each([
    [
      "weight prefix 21, item 12345, 1.235",
      withCheck("211234501235"),
      rules,
      { kind: "weight", value: 1.235, productCodes: [withCheck("211234500000"), "12345"] },
    ],
    [
      "price prefix 23 at 3.47",
      withCheck("231234500347"),
      rules,
      { kind: "price", value: 3.47, productCodes: [withCheck("231234500000"), "12345"] },
    ],
    ["prefix 22 is neither", withCheck("221234501235"), rules, null],
    ["a wrong check digit", "2112345012350", rules, null],
    ["not only digits", "21123450123a", rules, null],
    [
      "UPC with a price check digit takes four price digits",
      withCheck("21234590347"),
      rules,
      {
        kind: "price",
        value: 3.47,
        productCodes: [withCheck("21234500000"), `0${withCheck("21234500000")}`, "12345"],
      },
    ],
    [
      "UPC without a price check digit takes five",
      withCheck("21234590347"),
      { ...rules, upcPriceCheckDigit: false },
      {
        kind: "price",
        value: 903.47,
        productCodes: [withCheck("21234500000"), `0${withCheck("21234500000")}`, "12345"],
      },
    ],
    [
      "UPC in 13 digits with a leading 0",
      `0${withCheck("21234500199")}`,
      rules,
      { kind: "price", value: 1.99, productCodes: expect.any(Array) },
    ],
    [
      "UPC with no prefixes at all",
      withCheck("21234503470"),
      { ...rules, weightPrefixes: [], pricePrefixes: [] },
      null,
    ],
    ["an ordinary EAN-13", "4006381333931", rules, null],
  ])("%s", (_case, code, labelRules, reading) => {
    expect(parseInStoreBarcode(` ${code} `, labelRules)).toEqual(reading);
  });

  it("reads the register's prefixes", () => {
    expect(labelPrefixes("21, 22;2x 230")).toEqual(["21", "22"]);
  });

  it("reads the prefixes the settings page saves as a list", () => {
    expect(labelPrefixes(["21", "24", "2x"])).toEqual(["21", "24"]);
  });
});

describe("scale lines", () => {
  it.each([
    ["ST,GS,+ 1.235 kg", { weight: 1.235, unit: "kg", stable: true }],
    ["US,GS, 0.500kg", { weight: 0.5, unit: "kg", stable: false }],
    ["OL", null],
    ["ST,GS, OVERLOAD", null],
    ["W: 2,5 lb?", { weight: 2.5, unit: "lb", stable: false }],
    ["S D  0.120 kg", { weight: 0.12, unit: "kg", stable: false }],
    ["  12 oz", { weight: 12, unit: "oz", stable: true }],
    ["NET 350 g", { weight: 350, unit: "g", stable: true }],
    ["-0.004", { weight: -0.004, unit: null, stable: true }],
    ["   ", null],
    ["no weight", null],
  ])("%j", (line, reading) => {
    expect(parseScaleLine(line)).toEqual(reading);
  });

  it("reports the last complete line of the stream and keeps the unfinished rest", () => {
    const read = createScaleLineReader();
    expect(read("ST,GS, 0.10")).toBeNull();
    expect(read("0 kg\r\nST,GS, 0.2")).toEqual({ weight: 0.1, unit: "kg", stable: true });
    expect(read("50 kg\r\n\r\nUS,GS, 0.3 kg\nOL\n")).toEqual({ weight: 0.3, unit: "kg", stable: false });
    expect(read("x".repeat(250))).toBeNull();
    expect(read("1.5 kg\n")).toEqual({ weight: 1.5, unit: "kg", stable: true });
  });
});
