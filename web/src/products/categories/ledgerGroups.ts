import type { LedgerOption } from "../api/categories";

export type LedgerGroup = { label: string; options: LedgerOption[] };

/** Ledger accounts under their group ("Other" for none), groups in order of first appearance. */
export function groupLedgerOptions(options: readonly LedgerOption[], otherLabel = "Other"): LedgerGroup[] {
  const groups: LedgerGroup[] = [];
  for (const option of options) {
    const label = option.group && option.group.trim() !== "" ? option.group : otherLabel;
    const group = groups.find((entry) => entry.label === label);
    if (group) group.options.push(option);
    else groups.push({ label, options: [option] });
  }
  return groups;
}
