// @vitest-environment jsdom
import { describe, expect, it, vi } from "vitest";
import { htmlToText } from "./htmlToText";

describe("htmlToText", () => {
  it.each([
    ["<p>Net  <b>price</b></p>\n<br>per unit ", "Net price per unit"],
    ["H<b>ello</b> <i>world</i>", "Hello world"],
    ["<ul><li>one</li><li>two</li></ul>", "one two"],
    ["a &amp; b &lt;c&gt;", "a & b <c>"],
    ["<style>p{color:red}</style><script>alert(1)</script>Text", "Text"],
    ["plain text", "plain text"],
    ["", ""],
    [null, ""],
  ])("%j → %j", (html, expected) => {
    expect(htmlToText(html)).toBe(expected);
  });

  it("parses without loading pictures or running handlers", () => {
    const spy = vi.fn();
    (window as unknown as { hostile: () => void }).hostile = spy;
    expect(htmlToText('<img src="x" onerror="window.hostile()">Hi')).toBe("Hi");
    expect(spy).not.toHaveBeenCalled();
  });
});
