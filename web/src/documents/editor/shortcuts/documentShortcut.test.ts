import { describe, expect, it } from "vitest";
import { documentShortcut, type ShortcutKeys } from "./documentShortcut";

const press = (fields: Partial<ShortcutKeys>): ShortcutKeys => ({
  key: "",
  code: "",
  ctrlKey: false,
  metaKey: false,
  altKey: false,
  shiftKey: false,
  targetTag: "BODY",
  ...fields,
});

describe("documentShortcut", () => {
  it.each([
    [{ key: "Enter", ctrlKey: true }, "saveDraft"],
    [{ key: "Enter", metaKey: true }, "saveDraft"],
    [{ key: "Enter", ctrlKey: true, shiftKey: true }, "finalize"],
    [{ key: "Enter", ctrlKey: true, altKey: true }, null],
    [{ key: "Enter", ctrlKey: true, shiftKey: true, altKey: true }, null],
    [{ key: "s", code: "KeyS", ctrlKey: true }, "saveDraft"],
    [{ key: "ы", code: "KeyS", metaKey: true }, "saveDraft"],
    [{ key: "S", code: "KeyS", ctrlKey: true, shiftKey: true }, null],
    [{ key: "c", code: "KeyC", altKey: true }, "newLine"],
    [{ key: "ç", code: "KeyC", altKey: true }, "newLine"],
    [{ key: "∂", code: "KeyD", altKey: true }, "deleteLine"],
    [{ key: "a", code: "KeyA", altKey: true }, "focusAccount"],
    [{ key: "l", code: "KeyL", altKey: true }, "focusLines"],
    [{ key: "c", code: "KeyC", altKey: true, shiftKey: true }, null],
    [{ key: "c", code: "KeyC", altKey: true, ctrlKey: true }, null],
    [{ key: "x", code: "KeyX", altKey: true }, null],
    [{ key: "?", shiftKey: true }, "toggleHelp"],
    [{ key: "?", targetTag: "INPUT" }, null],
    [{ key: "?", targetTag: "TEXTAREA" }, null],
    [{ key: "?", targetTag: "SELECT" }, null],
    [{ key: "?", ctrlKey: true }, null],
    [{ key: "?", altKey: true }, null],
    [{ key: "Enter" }, null],
  ])("%j gives %s", (keys, command) => {
    expect(documentShortcut(press(keys))).toBe(command);
  });
});
