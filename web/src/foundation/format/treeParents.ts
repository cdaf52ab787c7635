/**
 * The records a record of a tree may sit below: every other one except those below it, at any
 * depth, since choosing one of them would turn the tree into a loop. A new record (null) may sit
 * below any.
 */
export function treeParentChoices<T extends { id: string }>(
  records: readonly T[],
  recordId: string | null,
  parentOf: (record: T) => string | null,
): T[] {
  if (recordId === null) return [...records];
  const excluded = new Set([recordId]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const record of records) {
      const parent = parentOf(record);
      if (parent !== null && excluded.has(parent) && !excluded.has(record.id)) {
        excluded.add(record.id);
        grew = true;
      }
    }
  }
  return records.filter((record) => !excluded.has(record.id));
}
