import type { ImportRow } from "./kinds.js";

/** A contact of a mailing list, as an import creates it. */
export type MailingContact = {
  id: number;
  listId: string;
  email: string;
  firstName: string | null;
  lastName: string | null;
  companyName: string | null;
};

/** The rows of a user's last upload of one kind, kept for the import that follows it. */
type PendingImport = { rows: ImportRow[]; listId: string | null };

let mailingContacts: MailingContact[] = [];
let nextContactId = 0;
const pending = new Map<string, PendingImport>();

export function resetSpreadsheetImport(): void {
  mailingContacts = [];
  nextContactId = 0;
  pending.clear();
}

/** Adds a contact to a list; an address the list holds already is updated instead. */
export function addMailingContact(listId: string, fields: Omit<MailingContact, "id" | "listId">): void {
  const existing = mailingContacts.find(
    (contact) => contact.listId === listId && contact.email.toLowerCase() === fields.email.toLowerCase(),
  );
  if (existing) {
    Object.assign(existing, fields);
    return;
  }
  mailingContacts.push({ ...fields, id: ++nextContactId, listId });
}

export function contactsOfList(listId: string): MailingContact[] {
  return mailingContacts.filter((contact) => contact.listId === listId);
}

export function keepPending(key: string, upload: PendingImport): void {
  pending.set(key, upload);
}

/** Takes the waiting upload away, so one upload is imported once. */
export function takePending(key: string): PendingImport | undefined {
  const upload = pending.get(key);
  pending.delete(key);
  return upload;
}
