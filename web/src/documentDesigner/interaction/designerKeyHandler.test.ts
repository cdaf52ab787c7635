// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import type { DesignerAction } from "../store/designerActions";
import type { DesignerStoreState } from "../store/designerRootReducer";
import { designerKeyHandler } from "./designerKeyHandler";

function storeWith(state: Partial<DesignerStoreState>) {
  const actions: DesignerAction[] = [];
  return {
    actions,
    store: {
      getState: () => state as DesignerStoreState,
      dispatch: (action: DesignerAction) => actions.push(action),
    },
  };
}

function press(init: KeyboardEventInit, target: EventTarget = document.body) {
  const event = new KeyboardEvent("keydown", { bubbles: true, cancelable: true, ...init });
  Object.defineProperty(event, "target", { value: target });
  return event;
}

const clipboard = { blockId: "notes", colSpan: 24, rowSpan: 3 };
const input = () => document.createElement("input");

afterEach(() => {
  document.body.replaceChildren();
});

describe("the designer's keys", () => {
  it.each([
    ["Ctrl+Z", { key: "z", ctrlKey: true }, document.body, ["UNDO"]],
    ["Cmd+Z in a text field", { key: "z", metaKey: true }, input(), ["UNDO"]],
    ["Ctrl+Shift+Z", { key: "Z", ctrlKey: true, shiftKey: true }, document.body, ["REDO"]],
    ["Ctrl+Y in a text field", { key: "y", ctrlKey: true }, input(), ["REDO"]],
    [
      "Ctrl+V with a block copied",
      { key: "v", ctrlKey: true },
      document.body,
      ["PASTE_PLACEMENT", "UPDATE_STATE", "FOCUS_BLOCK_STYLE_BOX"],
    ],
    ["Ctrl+V in a text field", { key: "v", ctrlKey: true }, input(), []],
    ["Escape with a selection", { key: "Escape" }, document.body, ["UPDATE_STATE", "FOCUS_BLOCK_STYLE_BOX"]],
    ["Escape in a text field", { key: "Escape" }, input(), []],
    ["a plain z", { key: "z" }, document.body, []],
  ])("%s", (_case, init, target, types) => {
    const { store, actions } = storeWith({ placementClipboard: clipboard, focusBlock: "notes" });
    const event = press(init, target);
    designerKeyHandler(event, store);
    expect(actions.map((action) => action.type)).toEqual(types);
    expect(event.defaultPrevented).toBe(
      types[0] === "UNDO" || types[0] === "REDO" || types[0] === "PASTE_PLACEMENT",
    );
  });

  it("Ctrl+V with nothing copied leaves the browser's paste alone", () => {
    const { store, actions } = storeWith({ placementClipboard: null });
    const event = press({ key: "v", ctrlKey: true });
    designerKeyHandler(event, store);
    expect([actions.length, event.defaultPrevented]).toEqual([0, false]);
  });

  it("Ctrl+S clicks the save button, also from a text field", () => {
    const save = document.createElement("button");
    save.dataset.action = "save";
    const clicked = vi.fn();
    save.addEventListener("click", clicked);
    document.body.append(save);
    const event = press({ key: "s", ctrlKey: true }, input());
    designerKeyHandler(event, storeWith({}).store);
    expect([clicked.mock.calls.length, event.defaultPrevented]).toEqual([1, true]);
  });
});
