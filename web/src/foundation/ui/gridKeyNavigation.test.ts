// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { gridKeyNavigation, isComboboxLike } from "./gridKeyNavigation";

function table(rows: string[]): HTMLTableSectionElement {
  document.body.innerHTML = `<table><tbody>${rows.map((cells) => `<tr>${cells}</tr>`).join("")}</tbody></table>`;
  return required(document.querySelector("tbody"));
}

const row =
  '<td><input class="a" value="x"></td><td><select class="b"><option>1</option></select></td><td><input class="c" type="number"></td><td><input type="checkbox"><button>×</button></td>';

function press(target: Element, key: string, extra: Partial<KeyboardEventInit> = {}) {
  const body = required(target.closest("tbody"));
  const event = new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true, ...extra });
  const addLine = vi.fn(() => body.insertAdjacentHTML("beforeend", `<tr>${row}</tr>`));
  body.addEventListener("keydown", (raw) => gridKeyNavigation(addLine)(raw), { once: true });
  (target as HTMLElement).focus();
  target.dispatchEvent(event);
  return { addLine, prevented: event.defaultPrevented };
}

const at = (rowIndex: number, selector: string) =>
  required(required(document.querySelectorAll("tbody tr")[rowIndex]).querySelector(selector));

function required<T>(value: T | null | undefined): T {
  if (value === null || value === undefined) throw new Error("missing element");
  return value;
}

afterEach(() => {
  document.body.innerHTML = "";
});

describe("gridKeyNavigation", () => {
  it.each([
    ["Enter", 0, ".a", 0, ".b"],
    ["Enter", 0, ".b", 0, ".c"],
    ["Enter", 0, ".c", 1, ".a"],
    ["ArrowDown", 0, ".b", 1, ".b"],
    ["ArrowUp", 1, ".c", 0, ".c"],
  ])("%s from row %i %s focuses row %i %s", (key, fromRow, from, toRow, to) => {
    table([row, row]);
    const { prevented } = press(at(fromRow, from), key);
    expect(document.activeElement).toBe(at(toRow, to));
    expect(prevented).toBe(true);
  });

  it("moves to the last field of a shorter row", () => {
    table([row, '<td><input class="only"></td>']);
    press(at(0, ".c"), "ArrowDown");
    expect(document.activeElement).toBe(at(1, ".only"));
  });

  it.each([
    ["ArrowUp", 0],
    ["ArrowDown", 1],
  ])("%s at the edge row %i does nothing", (key, rowIndex) => {
    table([row, row]);
    const { prevented, addLine } = press(at(rowIndex, ".a"), key);
    expect(prevented).toBe(false);
    expect(addLine).not.toHaveBeenCalled();
  });

  it("Enter on the last field of the last row adds a line and focuses its first field on the next frame", async () => {
    table([row]);
    const { addLine } = press(at(0, ".c"), "Enter");
    expect(addLine).toHaveBeenCalledTimes(1);
    await new Promise((resolve) => requestAnimationFrame(resolve));
    expect(document.activeElement).toBe(at(1, ".a"));
  });

  it.each([
    ["Shift", { shiftKey: true }],
    ["Ctrl", { ctrlKey: true }],
    ["Alt", { altKey: true }],
  ])("ignores Enter with %s held", (_name, modifiers) => {
    table([row, row]);
    press(at(0, ".a"), "Enter", modifiers);
    expect(document.activeElement).toBe(at(0, ".a"));
  });

  it("leaves combobox-like fields their own keys and blurs a field on Escape", () => {
    table(['<td><div role="combobox"><input class="a"></div></td><td><input class="b"></td>', row]);
    press(at(0, ".a"), "Enter");
    expect(document.activeElement).toBe(at(0, ".a"));
    press(at(0, ".b"), "Escape");
    expect(document.activeElement).toBe(document.body);
  });

  it("selects an input's text but not a number input's", () => {
    table([row, row]);
    press(at(0, ".b"), "Enter");
    press(at(0, ".c"), "Enter");
    const first = at(1, ".a") as HTMLInputElement;
    expect([first.selectionStart, first.selectionEnd]).toEqual([0, 1]);
  });
});

describe("isComboboxLike", () => {
  it.each([
    ["<textarea></textarea>", true],
    ['<input role="combobox">', true],
    ['<input aria-autocomplete="list">', true],
    ['<div aria-expanded="true"><input></div>', true],
    ["<input>", false],
  ])("%s is %s", (html, expected) => {
    document.body.innerHTML = html;
    const field = required(document.body.querySelector("textarea, input"));
    expect(isComboboxLike(field)).toBe(expected);
  });
});
