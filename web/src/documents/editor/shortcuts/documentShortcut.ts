export type DocumentShortcutCommand =
  "saveDraft" | "finalize" | "newLine" | "deleteLine" | "focusAccount" | "focusLines" | "toggleHelp";

export type ShortcutKeys = {
  key: string;
  code: string;
  ctrlKey: boolean;
  metaKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
  /** The upper-case tag name of the event's target. */
  targetTag: string;
};

const altLetters: Record<string, DocumentShortcutCommand> = {
  KeyC: "newLine",
  KeyD: "deleteLine",
  KeyA: "focusAccount",
  KeyL: "focusLines",
};
const typingTags = new Set(["INPUT", "TEXTAREA", "SELECT"]);

/**
 * The editor command of a key press, or null. Letters are matched on the physical key, so they
 * work whatever the layout types; Enter and "?" on the key value. Cmd counts as Ctrl.
 */
export function documentShortcut(keys: ShortcutKeys): DocumentShortcutCommand | null {
  const ctrl = keys.ctrlKey || keys.metaKey;
  if (ctrl && !keys.altKey) {
    if (keys.key === "Enter") return keys.shiftKey ? "finalize" : "saveDraft";
    if (keys.code === "KeyS" && !keys.shiftKey) return "saveDraft";
    return null;
  }
  if (keys.altKey) {
    if (ctrl || keys.shiftKey) return null;
    return altLetters[keys.code] ?? null;
  }
  if (keys.key === "?" && !typingTags.has(keys.targetTag)) return "toggleHelp";
  return null;
}

/** Focuses the first enabled field of the lines table (selecting an input's text); false when there is none. */
export function focusFirstLineInput(): boolean {
  const field = document.querySelector<HTMLInputElement | HTMLTextAreaElement>(
    "#document-form-lines-section tbody input:not([disabled]):not([type='hidden']):not([type='checkbox']), #document-form-lines-section tbody textarea:not([disabled])",
  );
  if (!field) return false;
  field.focus();
  if (field instanceof HTMLInputElement) field.select();
  return true;
}
