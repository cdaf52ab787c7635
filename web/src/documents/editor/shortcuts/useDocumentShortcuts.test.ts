// @vitest-environment jsdom
import { act, renderHook } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { useDocumentShortcuts, type ShortcutEditor } from "./useDocumentShortcuts";

function editorStub(locked: boolean) {
  const editor = {
    save: vi.fn(async () => undefined),
    finalize: vi.fn(async () => undefined),
    addLine: vi.fn(),
    removeLine: vi.fn(),
    locked,
    isSaving: false,
    isSubmitting: false,
    config: { canFinalize: true },
    form: { documentStatus: 1 },
  };
  return { editor, shortcutEditor: editor as unknown as ShortcutEditor };
}

/** Presses a key on the page; answers whether the page kept the browser's own action from it. */
function press(init: KeyboardEventInit): boolean {
  const event = new KeyboardEvent("keydown", { bubbles: true, cancelable: true, ...init });
  act(() => {
    document.body.dispatchEvent(event);
  });
  return event.defaultPrevented;
}

const saveKeys = { key: "s", code: "KeyS", ctrlKey: true };
const finalizeKeys = { key: "Enter", ctrlKey: true, shiftKey: true };
const newLineKeys = { key: "c", code: "KeyC", altKey: true };

describe("useDocumentShortcuts", () => {
  it.each([
    ["a draft", false, { save: 1, finalize: 1, addLine: 1 }],
    ["an issued document", true, { save: 0, finalize: 0, addLine: 0 }],
  ])("on %s the shortcuts save, finalize and add a line that many times", (_name, locked, calls) => {
    const { editor, shortcutEditor } = editorStub(locked);
    renderHook(() => useDocumentShortcuts(shortcutEditor));
    // The browser's own Ctrl+S and Ctrl+Shift+Enter never reach it, locked or not.
    expect(press(saveKeys)).toBe(true);
    expect(press(finalizeKeys)).toBe(true);
    press(newLineKeys);
    expect({
      save: editor.save.mock.calls.length,
      finalize: editor.finalize.mock.calls.length,
      addLine: editor.addLine.mock.calls.length,
    }).toEqual(calls);
  });

  it("an issued document still opens and closes the help with ?", () => {
    const { shortcutEditor } = editorStub(true);
    const { result } = renderHook(() => useDocumentShortcuts(shortcutEditor));
    press({ key: "?", shiftKey: true });
    expect(result.current.helpOpen).toBe(true);
    press({ key: "?", shiftKey: true });
    expect(result.current.helpOpen).toBe(false);
  });
});
