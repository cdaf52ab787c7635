// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { blurNumberInputsOnWheel } from "./blurNumberInputsOnWheel";

describe("blurNumberInputsOnWheel", () => {
  let stop: () => void;

  beforeEach(() => {
    document.body.innerHTML = `
      <input id="amount" type="number" value="5" />
      <input id="other" type="number" value="7" />
      <input id="name" type="text" value="x" />
      <div id="panel"></div>`;
    stop = blurNumberInputsOnWheel(document);
  });

  afterEach(() => {
    stop();
    document.body.innerHTML = "";
  });

  it.each([
    ["a focused number field under the wheel", "amount", "amount", false],
    ["a focused number field, wheel elsewhere", "amount", "panel", true],
    ["a focused number field, wheel over another number field", "amount", "other", true],
    ["a focused text field under the wheel", "name", "name", true],
  ])("%s keeps focus: %s", (_case, focusedId, targetId, keepsFocus) => {
    const focused = document.getElementById(focusedId) as HTMLInputElement;
    focused.focus();
    document.getElementById(targetId)?.dispatchEvent(new WheelEvent("wheel", { bubbles: true, deltaY: 100 }));
    expect(document.activeElement === focused).toBe(keepsFocus);
    expect(focused.value).toBe(focusedId === "name" ? "x" : "5");
  });

  it("stops when asked", () => {
    stop();
    const amount = document.getElementById("amount") as HTMLInputElement;
    amount.focus();
    amount.dispatchEvent(new WheelEvent("wheel", { bubbles: true }));
    expect(document.activeElement).toBe(amount);
  });
});
