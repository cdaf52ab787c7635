import type { ColumnMapping } from "../../../foundation/ui/columnMapping/columnMapping";

export type ImportMode = "history" | "open";
export const dateOrderChoices = ["auto", "dmy", "mdy"] as const;
export type DateOrderChoice = (typeof dateOrderChoices)[number];

/** What the user chose on the way to the review: sent with the preview and again with the import. */
export type BillImportChoices = {
  mode: ImportMode | null;
  mapping: ColumnMapping;
  amountsIncludeTax: boolean;
  dateOrder: DateOrderChoice;
};

export const initialChoices: BillImportChoices = {
  mode: null,
  mapping: [],
  amountsIncludeTax: false,
  dateOrder: "auto",
};

/** The steps: choose, match columns, review, done. */
export const doneStep = 3;

const namesShown = 10;
export const problemsShown = 20;

/** The first ten names joined by ", ", then "…" when there are more. */
export function namesList(names: readonly string[]): string {
  const shown = names.slice(0, namesShown).join(", ");
  return names.length > namesShown ? `${shown}…` : shown;
}
