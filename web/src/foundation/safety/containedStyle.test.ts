import { describe, expect, it } from "vitest";
import { containedStyle, containedStyleSheet } from "./containedStyle";

describe("containedStyle", () => {
  it.each([
    ["color: red; text-align: center", "color: red; text-align: center"],
    ["padding: 4px 8px;", "padding: 4px 8px"],
    ["font-family: 'Open Sans', sans-serif", "font-family: 'Open Sans', sans-serif"],
    ["position: relative; z-index: 2", "position: relative; z-index: 2"],
    ["z-index: -1", "z-index: -1"],
    // Anything that loads an address
    ["background: url(http://127.0.0.1:9/track.png); color: red", "color: red"],
    ["background-image: URL( 'https://tracker.example/a.png' )", ""],
    ["background-image: u\\72l(https://tracker.example/a.png)", ""],
    ["background-image: u\\rl(https://tracker.example/a.png)", ""],
    ["background: u/**/rl(https://tracker.example/a.png)", ""],
    ["background-image: image-set('https://tracker.example/a.png' 1x)", ""],
    ["background-image: -webkit-image-set(url(a.png) 1x)", ""],
    ["list-style: src('https://tracker.example/a.png')", ""],
    ["width: expression(alert(1))", ""],
    ["behavior: url(x.htc)", ""],
    ["-moz-binding: url(x.xml#x)", ""],
    // Covering the window
    ["position: fixed; inset: 0", "inset: 0"],
    ["position:FIXED", ""],
    ["position: sticky; top: 0", "position: sticky; top: 0"],
    ["position: fixed !important", ""],
    ["z-index: 2147483647", ""],
    ["z-index: 1000", ""],
    ["z-index: 10 !important; color: blue", "z-index: 10 !important; color: blue"],
    // Text that hides a declaration inside another, or swallows the rest
    ['font-family: "a;position:fixed"', 'font-family: "a;position:fixed"'],
    ['font-family: "a; color: red', ""],
    ["width: calc(100% - 4px); background: red", "width: calc(100% - 4px); background: red"],
    ["width: calc(100% - (4px); position: fixed", ""],
    ["color: red; ; ;", "color: red"],
    ["", ""],
  ])("%j → %j", (style, expected) => {
    expect(containedStyle(style)).toBe(expected);
  });
});

describe("containedStyleSheet", () => {
  it.each([
    ["p { color: red }", "p { color: red }"],
    [".a, .b > td:not(.c) { width: 100% !important; }", ".a, .b > td:not(.c) { width: 100% !important }"],
    [
      "@media only screen and (max-width: 480px) {\n.email-col { display: block !important; }\n}",
      "@media only screen and (max-width: 480px) {\n.email-col { display: block !important }\n}",
    ],
    ["/* note */ h1 { font-size: 22px } /* b */", "h1 { font-size: 22px }"],
    // Each rule keeps what an inline style would keep.
    ["p { color: red; background: url(https://tracker.example/t.png) }", "p { color: red }"],
    [":host { position: fixed; inset: 0; z-index: 2147483647 }", ":host { inset: 0 }"],
    ["p { background: url(t.png) } h1 { color: blue }", "h1 { color: blue }"],
    // At-rules other than media, and media rules inside media rules, go whole.
    ["@import url(https://evil.example/x.css); p { color: red }", "p { color: red }"],
    ["@font-face { font-family: x; src: url(f.woff) } p { color: red }", "p { color: red }"],
    ["@media screen { @media print { p { color: red } } }", ""],
    // Brackets, quotes and markup that would end a rule or the style element early.
    ["p { color: red }} body { color: blue }", "p { color: red }\nbody { color: blue }"],
    ['p[title="}"] { color: red }', ""],
    ["p { color: red </style><img src=x onerror=alert(1)> }", ""],
    ["p { color: red; { position: fixed } }", ""],
    ["p { color: red", ""],
    ["p { color: red } /* open", ""],
    ['p { font-family: "a\n; position: fixed; x: " }', ""],
    ["", ""],
  ])("%j → %j", (css, expected) => {
    expect(containedStyleSheet(css)).toBe(expected);
  });
});
