import { referenceSeed, type ReferenceRow } from "./seed.js";

let rows = referenceSeed();
/** Every change as the sync reports it: a running number and the kind that changed. */
let changes: Array<{ sequence: number; kind: string }> = [];
let sequence = 0;

export function rowsOf(kind: string): ReferenceRow[] {
  return rows[kind] ?? [];
}

export function recordChange(kind: string): void {
  sequence += 1;
  changes.push({ sequence, kind });
}

/** Merges the fields into a record; null when there is no such record. */
export function updateRow(kind: string, id: number, fields: Record<string, unknown>): ReferenceRow | null {
  const row = rowsOf(kind).find((candidate) => candidate.id === id);
  if (!row) return null;
  Object.assign(row, fields, { id });
  recordChange(kind);
  return row;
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
  rows = referenceSeed();
  changes = [];
  sequence = 0;
}
