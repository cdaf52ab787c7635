import { useEffect, type RefObject } from "react";
import { focusableIn, holdTabFocus } from "./focusMoves";

/**
 * While `active`, Tab and Shift+Tab stay inside the element and a focus that lands outside it
 * comes back; when it ends, the focus returns to where it was before.
 */
export function useFocusTrap(ref: RefObject<HTMLElement | null>, active: boolean): void {
  useEffect(() => {
    if (!active) return;
    const previous = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const onKey = (event: KeyboardEvent) => {
      if (ref.current) holdTabFocus(ref.current, event);
    };
    const onFocusIn = (event: FocusEvent) => {
      const container = ref.current;
      if (!container || !(event.target instanceof Node) || container.contains(event.target)) return;
      (focusableIn(container)[0] ?? container).focus();
    };
    document.addEventListener("keydown", onKey);
    document.addEventListener("focusin", onFocusIn);
    return () => {
      document.removeEventListener("keydown", onKey);
      document.removeEventListener("focusin", onFocusIn);
      if (previous?.isConnected) previous.focus();
    };
  }, [ref, active]);
}
