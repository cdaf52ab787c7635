// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { holdTabFocus, moveMenuFocus } from "./focusMoves";

function menu(): HTMLElement {
  document.body.innerHTML = `
    <button id="outside">outside</button>
    <div id="menu" tabindex="-1">
      <a id="a" href="/a">A</a>
      <button id="b">B</button>
      <button id="off" disabled>off</button>
      <a id="c" href="/c">C</a>
      <a id="nohref">no address</a>
    </div>`;
  return document.getElementById("menu") as HTMLElement;
}

const focused = () => document.activeElement?.id;

afterEach(() => {
  document.body.innerHTML = "";
});

describe("moveMenuFocus", () => {
  it.each([
    ["ArrowDown", "outside", "a"],
    ["ArrowDown", "a", "b"],
    ["ArrowDown", "c", "a"],
    ["ArrowUp", "a", "c"],
    ["ArrowUp", "outside", "c"],
    ["Home", "c", "a"],
    ["End", "a", "c"],
  ])("%s from %s focuses %s", (key, from, to) => {
    const container = menu();
    document.getElementById(from)?.focus();
    expect(moveMenuFocus(container, key)).toBe(true);
    expect(focused()).toBe(to);
  });

  it("leaves other keys alone", () => {
    const container = menu();
    document.getElementById("b")?.focus();
    expect(moveMenuFocus(container, "x")).toBe(false);
    expect(focused()).toBe("b");
  });
});

describe("holdTabFocus", () => {
  it.each([
    ["Tab on the last", "c", false, "a", true],
    ["Shift+Tab on the first", "a", true, "c", true],
    ["Tab from outside", "outside", false, "a", true],
    ["Tab in the middle", "a", false, "a", false],
  ])("%s", (_case, from, shiftKey, to, moved) => {
    const container = menu();
    document.getElementById(from)?.focus();
    const event = new KeyboardEvent("keydown", { key: "Tab", shiftKey, cancelable: true });
    expect(holdTabFocus(container, event)).toBe(moved);
    expect(event.defaultPrevented).toBe(moved);
    expect(focused()).toBe(to);
  });
});
