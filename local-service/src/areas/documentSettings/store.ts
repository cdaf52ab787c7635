import { settingsSeed, type SettingsKind, type SettingsRecord } from "./seed.js";
export { documentSettingChoices } from "./formChoices.js";
export {
  offeredSequence,
  peekNumber,
  sequenceForDocument,
  sequencesForDocument,
  takeNumber,
} from "./sequences.js";

let records = settingsSeed();
let nextId = 100;

export function recordsOf(kind: SettingsKind): SettingsRecord[] {
  return records[kind];
}

export function findRecord(kind: SettingsKind, id: string): SettingsRecord | undefined {
  return records[kind].find((record) => String(record.id) === id);
}

/** Stores the fields as a new record, or over an existing one (its id and system flag kept). */
export function saveRecord(
  kind: SettingsKind,
  existing: SettingsRecord | null,
  fields: Record<string, unknown>,
): SettingsRecord {
  if (existing !== null) {
    Object.assign(existing, fields, { id: existing.id, isSystem: existing.isSystem });
    return existing;
  }
  nextId += 1;
  const created: SettingsRecord = { ...fields, id: nextId, isSystem: false };
  records[kind].push(created);
  return created;
}

/** Clears the default flag of the other records that share the group of `record`. */
export function keepOneDefault(kind: SettingsKind, record: SettingsRecord, groupFields: string[]): void {
  if (record.isDefault !== true) return;
  for (const other of records[kind])
    if (other !== record && groupFields.every((field) => other[field] === record[field]))
      other.isDefault = false;
}

export function removeRecord(kind: SettingsKind, record: SettingsRecord): void {
  records[kind] = records[kind].filter((candidate) => candidate !== record);
}

export function resetDocumentSettings(): void {
  records = settingsSeed();
  nextId = 100;
}
