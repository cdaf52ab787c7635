// Every query key that holds one record starts with that record's root, whatever page, card or
// subsystem asks for it. A change to the record invalidates the root, so that every view of it
// fetches again: the overview after the editor saved, one card after another card saved.

/** The record types whose views share one root each. */
export const recordTypes = [
  "accounts",
  "timesheets",
  "products",
  "projects",
  "documents",
  "contacts",
  "leads",
  "employees",
] as const;
export type RecordType = (typeof recordTypes)[number];

/** The root of every key of one record type: its lists, pickers and counts, and each record's views. */
export const recordsOf = (type: RecordType) => [type] as const;

/** The root of the query keys of one record: its type, "record" and its id as text. */
export const recordRoot = (type: RecordType, id: string | number) => [type, "record", String(id)] as const;

/** A query key under a record's root: the root, then what the view holds of it. */
export const recordKey = <const Rest extends readonly unknown[]>(
  type: RecordType,
  id: string | number,
  ...rest: Rest
) => [...recordRoot(type, id), ...rest] as const;
