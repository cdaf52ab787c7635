import { shellBridgeIfPresent } from "./loadShellBridge";

export type EditCommand = "undo" | "redo" | "cut" | "copy" | "paste" | "selectAll";

/**
 * Runs an editing command on the focused element. Paste reads the system clipboard through
 * the shell and inserts its text at the caret; with no text, or on any failure, nothing happens.
 */
export async function runEditCommand(command: EditCommand): Promise<void> {
  if (command !== "paste") {
    document.execCommand(command);
    return;
  }
  try {
    const bridge = await shellBridgeIfPresent();
    if (!bridge) return;
    const text = await bridge.readClipboardText();
    if (text) document.execCommand("insertText", false, text);
  } catch {
    // A clipboard that cannot be read leaves the field as it is.
  }
}
