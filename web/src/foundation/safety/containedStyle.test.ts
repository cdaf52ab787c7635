import { describe, expect, it } from "vitest";
import { containedStyle } from "./containedStyle";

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
