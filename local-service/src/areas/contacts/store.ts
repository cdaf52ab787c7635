import { demoColleague } from "../users/store.js";
import { contact, contactSeed, relationSeed, type StoredContact, type StoredRelation } from "./seed.js";
export { contact } from "./seed.js";

// The contacts of the demo company and their links to accounts.
let contacts: StoredContact[] = contactSeed();
let relations: StoredRelation[] = relationSeed();
let nextId = 1000;

export function resetContacts(): void {
  contacts = contactSeed();
  relations = relationSeed();
  nextId = 1000;
}

/** A contact by id, also one in the recycle bin. */
export function findContact(id: number): StoredContact | undefined {
  return contacts.find((stored) => stored.id === id);
}

export function liveContacts(): StoredContact[] {
  return contacts.filter((stored) => !stored.deleted);
}

/** The live contacts whose own account is the given one. */
export function contactsOfAccount(accountId: number): StoredContact[] {
  return liveContacts().filter((stored) => stored.accountId === accountId);
}

export type ContactFields = Omit<StoredContact, "id" | "createdOn" | "deleted" | "isFavorite">;

export function addContact(fields: ContactFields, today: string): StoredContact {
  const created = contact({ ...fields, id: ++nextId, createdOn: today });
  contacts.push(created);
  return created;
}

export function replaceContact(id: number, fields: ContactFields): StoredContact | undefined {
  const found = findContact(id);
  if (!found || found.deleted) return undefined;
  Object.assign(found, fields);
  return found;
}

export function setContactDeleted(id: number, deleted: boolean): boolean {
  const found = findContact(id);
  if (!found) return false;
  found.deleted = deleted;
  return true;
}

export function setContactFavorite(id: number, favorite: boolean): boolean {
  const found = findContact(id);
  if (!found || found.deleted) return false;
  found.isFavorite = favorite;
  return true;
}

export function relationsOfContact(contactId: number): StoredRelation[] {
  return relations.filter((relation) => relation.contactId === contactId);
}

export function relationsOfAccount(accountId: number): StoredRelation[] {
  return relations.filter((relation) => relation.accountId === accountId);
}

/** True when the contact already belongs to or is linked with the account. */
export function isLinked(contactId: number, accountId: number): boolean {
  return (
    findContact(contactId)?.accountId === accountId ||
    relations.some((relation) => relation.contactId === contactId && relation.accountId === accountId)
  );
}

export function addRelation(relation: StoredRelation): void {
  relations.push(relation);
}

/**
 * Unlinks a contact from an account: the link goes, and so does the account as the contact's
 * own. False when they were not linked.
 */
export function unlink(contactId: number, accountId: number): boolean {
  const before = relations.length;
  relations = relations.filter(
    (relation) => !(relation.contactId === contactId && relation.accountId === accountId),
  );
  const own = findContact(contactId);
  const wasOwn = own !== undefined && own.accountId === accountId;
  if (wasOwn) own.accountId = null;
  return wasOwn || relations.length < before;
}

export function fullName(stored: Pick<StoredContact, "firstName" | "middleName" | "lastName">): string {
  return [stored.firstName, stored.middleName, stored.lastName].filter(Boolean).join(" ");
}

export function currentUserId(username: string): string {
  return username.trim().toLowerCase() === demoColleague.email ? "2" : "1";
}
