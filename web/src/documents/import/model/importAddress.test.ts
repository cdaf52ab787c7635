import { describe, expect, it } from "vitest";
import { isOwnPath, previewValue, quotedHeadings } from "./importAddress";

describe("import addresses", () => {
  it.each([
    ["/api/v1/import/product/inspect", true],
    ["/product", true],
    ["https://elsewhere.example/steal", false],
    ["//elsewhere.example/steal", false],
    ["/\\elsewhere.example", false],
    ["javascript:alert(1)", false],
    ["api/v1/import", false],
    ["", false],
    ["/api/v1/import x", false],
  ])("%s is own: %s", (address, own) => {
    expect(isOwnPath(address)).toBe(own);
  });
});

describe("review texts", () => {
  it("quotes each heading", () => {
    expect(quotedHeadings(["Colour", "Size"])).toBe('"Colour", "Size"');
  });

  it.each([
    [null, "—"],
    ["", "—"],
    ["  ", "—"],
    ["Lamp", "Lamp"],
    [12, "12"],
  ])("shows %j as %s", (value, text) => {
    expect(previewValue(value)).toBe(text);
  });
});
