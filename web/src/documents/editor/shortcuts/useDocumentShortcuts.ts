import { useEffect, useLayoutEffect, useRef, useState } from "react";
import type { DocumentEditor } from "../useDocumentEditor";
import { documentShortcut, focusFirstLineInput } from "./documentShortcut";

export type ShortcutEditor = Pick<
  DocumentEditor,
  "save" | "finalize" | "addLine" | "removeLine" | "locked" | "isSaving" | "isSubmitting" | "config" | "form"
>;

/** Runs `action` now, or on the next tick after leaving a typed date field so that its date is taken over. */
function afterDateField(action: () => void): void {
  const active = document.activeElement;
  if (active instanceof HTMLElement && active.closest(".qv-date-text")) {
    active.blur();
    setTimeout(action, 0);
    return;
  }
  action();
}

/**
 * The editor's keyboard shortcuts on the window while the editor is shown; answers whether the help
 * panel is open and how to close it. A locked (issued) document takes no shortcut but the help.
 */
export function useDocumentShortcuts(editor: ShortcutEditor, enabled = true) {
  const [helpOpen, setHelpOpen] = useState(false);
  const latest = useRef(editor);
  useLayoutEffect(() => {
    latest.current = editor;
  });

  useEffect(() => {
    if (!enabled) return;
    const onKeyDown = (event: KeyboardEvent) => {
      const target = event.target instanceof Element ? event.target : null;
      const command = documentShortcut({
        key: event.key,
        code: event.code,
        ctrlKey: event.ctrlKey,
        metaKey: event.metaKey,
        altKey: event.altKey,
        shiftKey: event.shiftKey,
        targetTag: target?.tagName.toUpperCase() ?? "",
      });
      if (command === null) return;
      const current = latest.current;
      if (command === "toggleHelp") {
        event.preventDefault();
        setHelpOpen((open) => !open);
        return;
      }
      if (current.locked) {
        if (command === "saveDraft" || command === "finalize") event.preventDefault();
        return;
      }
      switch (command) {
        case "saveDraft":
          event.preventDefault();
          afterDateField(() => void latest.current.save());
          return;
        case "finalize": {
          event.preventDefault();
          const canFinalize =
            (current.config?.canFinalize ?? false) &&
            current.form.documentStatus !== 2 &&
            !current.isSaving &&
            !current.isSubmitting;
          if (canFinalize) afterDateField(() => void latest.current.finalize());
          return;
        }
        case "newLine":
          event.preventDefault();
          current.addLine();
          return;
        case "deleteLine": {
          const row = target?.closest("#document-form-lines-section tbody > tr[data-line-index]");
          if (!row) return;
          event.preventDefault();
          current.removeLine(Number(row.getAttribute("data-line-index")));
          return;
        }
        case "focusAccount": {
          const field = document.getElementById("document-form-account-input");
          if (field instanceof HTMLInputElement && !field.disabled) {
            event.preventDefault();
            field.focus();
          }
          return;
        }
        case "focusLines":
          event.preventDefault();
          if (!focusFirstLineInput()) {
            current.addLine();
            setTimeout(focusFirstLineInput, 0);
          }
          return;
      }
    };
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, [enabled]);

  return { helpOpen, closeHelp: () => setHelpOpen(false) };
}
