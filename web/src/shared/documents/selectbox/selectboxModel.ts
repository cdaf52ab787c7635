// The rules of the option-list editor that need no screen: a new item's defaults and moves.

import type { SelectboxItemForm } from "./selectboxItems";

type LanguageOption = { value: string; label: string };

/**
 * The language of a new item: the option equal to the default language, else the first whose
 * value starts with the default's first two letters (ignoring case), else the first option.
 */
export function pickLanguage(options: readonly LanguageOption[], defaultLanguage?: string | null): string {
  if (defaultLanguage) {
    const exact = options.find((option) => option.value === defaultLanguage);
    if (exact) return exact.value;
    const prefix = defaultLanguage.slice(0, 2).toLowerCase();
    const near = options.find((option) => option.value.toLowerCase().startsWith(prefix));
    if (near) return near.value;
  }
  return options[0]?.value ?? "";
}

/** A new item: empty, after the largest sort of the list, neither default nor hidden. */
export function newItemForm(
  rows: ReadonlyArray<{ selectboxSort: number }>,
  options: readonly LanguageOption[],
  defaultLanguage?: string | null,
): SelectboxItemForm {
  const largest = rows.reduce((top, row) => Math.max(top, row.selectboxSort), 0);
  return {
    selectboxValue: "",
    languageCode: pickLanguage(options, defaultLanguage),
    selectboxSort: largest + 1,
    isDefault: false,
    isHidden: false,
  };
}

/** The ids after swapping the item at `index` with its neighbour; null for a move past either end. */
export function movedIds(ids: readonly string[], index: number, direction: -1 | 1): string[] | null {
  const target = index + direction;
  if (index < 0 || index >= ids.length || target < 0 || target >= ids.length) return null;
  const next = [...ids];
  [next[index], next[target]] = [next[target] as string, next[index] as string];
  return next;
}
