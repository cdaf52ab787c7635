import { clearFocus, pastePlacement } from "../store/designerStore";
import type { DesignerStoreLike } from "../designer/designerOperations";

function isTextTarget(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  if (target.isContentEditable) return true;
  return ["INPUT", "TEXTAREA", "SELECT"].includes(target.tagName);
}

/** The designer's keys, attached to the window while the designer is open. */
export function designerKeyHandler(event: KeyboardEvent, store: DesignerStoreLike | null): void {
  if (!store) return;
  const command = event.ctrlKey || event.metaKey;
  const key = event.key;
  if (command && !event.altKey) {
    if (key === "z" && !event.shiftKey) {
      event.preventDefault();
      store.dispatch({ type: "UNDO" });
      return;
    }
    if (key === "Z" || (key === "z" && event.shiftKey) || key === "y" || key === "Y") {
      event.preventDefault();
      store.dispatch({ type: "REDO" });
      return;
    }
    if (key === "s" || key === "S") {
      event.preventDefault();
      document.querySelector<HTMLElement>('[data-action="save"]')?.click();
      return;
    }
  }
  if (isTextTarget(event.target)) return;
  if (command && (key === "v" || key === "V")) {
    const clipboard = store.getState().placementClipboard;
    if (!clipboard?.blockId) return;
    event.preventDefault();
    pastePlacement(store.dispatch, clipboard);
    return;
  }
  if (key === "Escape" && !command && store.getState().focusBlock) {
    clearFocus(store.dispatch);
  }
}
