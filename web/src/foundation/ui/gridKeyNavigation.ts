import type { KeyboardEvent as ReactKeyboardEvent } from "react";

/** The fields of a grid row that Enter and the arrows move between. */
export const gridFocusableSelector =
  'input:not([type="checkbox"]):not([type="hidden"]):not([type="button"]):not([disabled]), select:not([disabled])';

/** The row's fields in document order. */
export function rowFields(row: Element): HTMLElement[] {
  return Array.from(row.querySelectorAll<HTMLElement>(gridFocusableSelector));
}

/** Fields that keep their own Enter and arrow keys: text areas and combobox-like fields. */
export function isComboboxLike(element: Element): boolean {
  if (element.tagName === "TEXTAREA") return true;
  if (element.getAttribute("role") === "combobox" || element.hasAttribute("aria-autocomplete")) return true;
  return element.closest('[role="combobox"], [aria-expanded="true"], [aria-autocomplete]') !== null;
}

/** Focuses a field; an input's text is selected, except in date and number inputs. */
export function focusField(field: HTMLElement): void {
  field.focus();
  if (field instanceof HTMLInputElement && field.type !== "date" && field.type !== "number") {
    field.select();
  }
}

/** Moves the focus to the field after `from` in its table row; answers whether there was one. */
export function focusNextFieldInRow(from: Element): boolean {
  const row = from.closest("tr");
  if (!row) return false;
  const fields = rowFields(row);
  const at = fields.findIndex((field) => field === from || field.contains(from));
  const next = fields[at + 1];
  if (at === -1 || !next) return false;
  focusField(next);
  return true;
}

/** The body's line rows, without the spacers that stand for lines of a long table not mounted. */
function lineRows(body: HTMLElement): Element[] {
  return Array.from(body.children).filter(
    (child) => child.tagName === "TR" && child.getAttribute("aria-hidden") !== "true",
  );
}

type GridKeyEvent = Pick<
  ReactKeyboardEvent<HTMLElement> | KeyboardEvent,
  "key" | "ctrlKey" | "metaKey" | "altKey" | "shiftKey" | "defaultPrevented" | "preventDefault"
> & { target: EventTarget | null; currentTarget: EventTarget | null };

/** The key-down handler of the lines table body: Escape, Enter and the up and down arrows. */
export function gridKeyNavigation(addLine: () => void) {
  return (event: GridKeyEvent): void => {
    const field = event.target;
    if (!(field instanceof HTMLInputElement || field instanceof HTMLSelectElement)) return;
    if (event.key === "Escape") {
      if (!event.defaultPrevented) field.blur();
      return;
    }
    if (event.defaultPrevented || event.ctrlKey || event.metaKey || event.altKey || event.shiftKey) return;
    if (event.key !== "Enter" && event.key !== "ArrowDown" && event.key !== "ArrowUp") return;
    if (isComboboxLike(field)) return;
    const body = event.currentTarget;
    const row = field.closest("tr");
    if (!row || !(body instanceof HTMLElement) || row.parentElement !== body) return;
    const rows = lineRows(body);
    const rowIndex = rows.indexOf(row);
    const fields = rowFields(row);
    const position = fields.indexOf(field);

    if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      const target = rows[rowIndex + (event.key === "ArrowDown" ? 1 : -1)];
      if (!target) return;
      const targetFields = rowFields(target);
      const next = targetFields[Math.min(position, targetFields.length - 1)];
      if (!next) return;
      event.preventDefault();
      focusField(next);
      return;
    }

    event.preventDefault();
    const nextInRow = fields[position + 1];
    if (nextInRow) {
      focusField(nextInRow);
      return;
    }
    const nextRow = rows[rowIndex + 1];
    if (nextRow) {
      const first = rowFields(nextRow)[0];
      if (first) focusField(first);
      return;
    }
    addLine();
    requestAnimationFrame(() => {
      const rowsNow = lineRows(body);
      const last = rowsNow[rowsNow.length - 1];
      const first = last ? rowFields(last)[0] : undefined;
      if (first) focusField(first);
    });
  };
}
