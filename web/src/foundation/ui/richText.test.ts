// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { isSafeLinkAddress, richTextValue, sanitizeRichText } from "./richText";

describe("isSafeLinkAddress", () => {
  it.each([
    ["https://example.com", true],
    ["HTTP://example.com", true],
    ["mailto:a@example.com", true],
    ["tel:+3120123", true],
    ["/settings", true],
    ["#top", true],
    ["javascript:alert(1)", false],
    ["JavaScript:alert(1)", false],
    [" javascript:alert(1)", false],
    ["java\tscript:alert(1)", false],
    ["data:text/html,x", false],
    ["vbscript:x", false],
    ["ftp://example.com", false],
    ["//evil.example", false],
    ["", false],
  ])("%s → %s", (address, expected) => {
    expect(isSafeLinkAddress(address)).toBe(expected);
  });
});

describe("sanitizeRichText and richTextValue", () => {
  it("removes event handlers, scripts and unsafe links and keeps formatting", () => {
    const html = sanitizeRichText(
      '<p style="text-align: center">Hi <strong>there</strong><img src="x" onerror="alert(1)"><script>alert(2)</script>' +
        '<a href="javascript:alert(3)">bad</a> <a href="https://ok.example">good</a></p>',
    );
    expect(html).not.toMatch(/onerror|script|javascript/);
    expect(html).toContain("<strong>there</strong>");
    expect(html).toContain('href="https://ok.example"');
    expect(html).toContain("text-align: center");
    expect(
      sanitizeRichText('<a href="https://ok.example" target="_blank" rel="noopener noreferrer">x</a>'),
    ).toBe('<a href="https://ok.example" target="_blank" rel="noopener noreferrer">x</a>');
  });

  it.each([
    ["<p></p>", false, null],
    ["<p> </p><p></p>", false, null],
    ["<p>x</p>", true, null],
    ["<p>Text</p>", false, "<p>Text</p>"],
  ])("%s (editor empty: %s) → %s", (html, empty, expected) => {
    expect(richTextValue(html, empty)).toBe(expected);
  });
});
