import { describe, expect, it } from "vitest";
import {
  dropEmptyFieldLines,
  hasContent,
  replacePlaceholders,
  replacePlaceholdersInHtml,
} from "./placeholderText";

const values = {
  "[name]": "Acme",
  "[vat]": "NL1",
  "[empty]": "",
  "[zero]": 0,
  "[evil]": '<img src=x onerror="alert(1)">',
};

describe("replacePlaceholders", () => {
  it.each<[unknown, Record<string, string | number> | null, string]>([
    ["Dear [name], VAT [vat]", values, "Dear Acme, VAT NL1"],
    ["[missing][empty][zero]x", values, "x"],
    ["[[name]]", values, "]"],
    ["no tokens", values, "no tokens"],
    [42, values, ""],
    ["[name]", null, ""],
  ])("%o", (text, placeholders, expected) => {
    expect(replacePlaceholders(text, placeholders)).toBe(expected);
  });

  it("escapes values put into HTML", () => {
    expect(replacePlaceholdersInHtml("<p>[evil]</p>", values)).toBe(
      "<p>&lt;img src=x onerror=&quot;alert(1)&quot;&gt;</p>",
    );
  });
});

describe("dropEmptyFieldLines", () => {
  it.each([
    ["<div>VAT: [vat]</div><div>CoC: [empty]</div>", "<div>VAT: [vat]</div>"],
    ["<div>CoC: [missing]</div>\n<div>[empty]</div>", "\n<div>[empty]</div>"],
    ["<div>Note: plain</div>", "<div>Note: plain</div>"],
    ["<div>Line\nCoC: [empty]</div>", "<div>Line\nCoC: [empty]</div>"],
  ])("%s", (html, expected) => {
    expect(dropEmptyFieldLines(html, values)).toBe(expected);
  });
});

describe("hasContent", () => {
  it.each([
    ["<p></p>", false],
    ["<p>&nbsp; </p>", false],
    ["<p>x</p>", true],
    [null, false],
  ])("%o → %s", (html, expected) => {
    expect(hasContent(html)).toBe(expected);
  });
});
