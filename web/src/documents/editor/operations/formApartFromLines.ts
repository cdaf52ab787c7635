import type { DocumentForm } from "../../model/documentForm";

/**
 * Whether two forms differ at most in their lines, as the panels beside the lines see them: every
 * other field the same, and the lines' one figure those panels show (whether any line is reverse
 * charged) unchanged.
 */
export function sameApartFromLines(before: DocumentForm, after: DocumentForm): boolean {
  if (before === after) return true;
  const fields = Object.keys(after) as (keyof DocumentForm)[];
  if (Object.keys(before).length !== fields.length) return false;
  return (
    fields.every((field) => field === "lines" || Object.is(before[field], after[field])) &&
    before.lines.some((line) => line.taxReverse) === after.lines.some((line) => line.taxReverse)
  );
}
