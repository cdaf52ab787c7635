const focusableSelector = [
  "a[href]",
  "button:not([disabled])",
  "input:not([disabled]):not([type='hidden'])",
  "select:not([disabled])",
  "textarea:not([disabled])",
  "[contenteditable='true']",
  "[tabindex]:not([tabindex='-1'])",
].join(", ");

/** The elements inside `container` that Tab reaches, in document order. */
export function focusableIn(container: HTMLElement): HTMLElement[] {
  return [...container.querySelectorAll<HTMLElement>(focusableSelector)].filter(
    (element) => !element.closest("[hidden], [inert]") && element.getAttribute("aria-hidden") !== "true",
  );
}

/**
 * Moves the focus among the entries of a menu for the arrow keys, Home and End (wrapping at the
 * ends); true when the key was one of them.
 */
export function moveMenuFocus(container: HTMLElement, key: string): boolean {
  const entries = focusableIn(container);
  if (entries.length === 0) return false;
  const at = entries.indexOf(document.activeElement as HTMLElement);
  let next: number;
  switch (key) {
    case "ArrowDown":
      next = at < 0 ? 0 : (at + 1) % entries.length;
      break;
    case "ArrowUp":
      next = at < 0 ? entries.length - 1 : (at - 1 + entries.length) % entries.length;
      break;
    case "Home":
      next = 0;
      break;
    case "End":
      next = entries.length - 1;
      break;
    default:
      return false;
  }
  entries[next]?.focus();
  return true;
}

/**
 * Keeps Tab and Shift+Tab inside `container`: from the last element Tab goes to the first and
 * back; a focus found outside comes back in. True when it moved the focus itself.
 */
export function holdTabFocus(container: HTMLElement, event: KeyboardEvent): boolean {
  if (event.key !== "Tab") return false;
  const entries = focusableIn(container);
  if (entries.length === 0) {
    event.preventDefault();
    container.focus();
    return true;
  }
  const first = entries[0] as HTMLElement;
  const last = entries[entries.length - 1] as HTMLElement;
  const active = document.activeElement;
  const inside = active instanceof Node && container.contains(active);
  if (!inside || (event.shiftKey && active === first) || (!event.shiftKey && active === last)) {
    event.preventDefault();
    (event.shiftKey ? last : first).focus();
    return true;
  }
  return false;
}
