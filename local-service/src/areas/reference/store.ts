export { addressFormats } from "./addressFormats.js";
/** Every change as the sync reports it: a running number and the kind that changed. */
let changes: Array<{ sequence: number; kind: string }> = [];
let sequence = 0;

export function recordChange(kind: string): void {
  sequence += 1;
  changes.push({ sequence, kind });
}

/** The kinds changed after the cursor (a running number as text), and the new cursor. */
export function changesSince(cursor: string | null): { changed: string[]; cursor: string } {
  const since = cursor === null ? sequence : Number(cursor);
  const from = Number.isFinite(since) ? since : sequence;
  const changed = [
    ...new Set(changes.filter((change) => change.sequence > from).map((change) => change.kind)),
  ];
  return { changed, cursor: String(sequence) };
}

export function resetReference(): void {
  changes = [];
  sequence = 0;
}
