import { useEffect, type RefObject } from "react";
import { focusableIn, holdTabFocus } from "./focusMoves";
import { isTopLayer, openLayer } from "./layerStack";

// The control that had the focus last. A button that is busy while a dialog's content loads is
// disabled, and the browser takes the focus off it, so the dialog opens with the focus on the
// page; the focus goes back to that control when the dialog ends.
let lastFocused: HTMLElement | null = null;
if (typeof document !== "undefined") {
  document.addEventListener(
    "focusin",
    (event) => {
      if (event.target instanceof HTMLElement) lastFocused = event.target;
    },
    true,
  );
}

function focusBefore(): HTMLElement | null {
  const active = document.activeElement;
  if (active instanceof HTMLElement && active !== document.body) return active;
  return lastFocused?.isConnected ? lastFocused : null;
}

/**
 * While `active`, Tab and Shift+Tab stay inside the element and a focus that lands outside it
 * comes back to where it was inside (not to the first control, which is often the Close
 * button); when it ends, the focus returns to where it was before. A trap opened later (a
 * dialog over this one) holds the focus instead until it ends.
 */
export function useFocusTrap(ref: RefObject<HTMLElement | null>, active: boolean): void {
  useEffect(() => {
    if (!active) return;
    const previous = focusBefore();
    const { layer, close } = openLayer("focus");
    let lastInside: HTMLElement | null = null;
    const onKey = (event: KeyboardEvent) => {
      if (ref.current && isTopLayer("focus", layer)) holdTabFocus(ref.current, event);
    };
    const onFocusIn = (event: FocusEvent) => {
      const container = ref.current;
      if (!container || !isTopLayer("focus", layer) || !(event.target instanceof Node)) return;
      if (container.contains(event.target)) {
        if (event.target instanceof HTMLElement) lastInside = event.target;
        return;
      }
      const back = lastInside?.isConnected && container.contains(lastInside) ? lastInside : null;
      (back ?? focusableIn(container)[0] ?? container).focus();
    };
    document.addEventListener("keydown", onKey);
    document.addEventListener("focusin", onFocusIn);
    return () => {
      document.removeEventListener("keydown", onKey);
      document.removeEventListener("focusin", onFocusIn);
      close();
      if (previous?.isConnected) previous.focus();
    };
  }, [ref, active]);
}
