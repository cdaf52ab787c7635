// The notes and files kept on accounts.

export type StoredNote = {
  id: number;
  accountId: number;
  subject: string | null;
  note: string;
  createdOn: string;
};
export type StoredAttachment = {
  id: number;
  accountId: number;
  originalFileName: string;
  name: string;
  type: string;
  bytes: Buffer;
  createdOn: string;
};

const day = 86_400_000;
const stamp = (offsetDays: number, now: number) =>
  new Date(now - offsetDays * day).toISOString().slice(0, 19).replace("T", " ");

function noteSeed(now = Date.now()): StoredNote[] {
  const result: StoredNote[] = [];
  for (let accountId = 1; accountId <= 20; accountId += 1) {
    result.push(
      {
        id: accountId * 2 - 1,
        accountId,
        subject: "Payment terms",
        note: "Agreed 30 days net.\nSend invoices to the finance mailbox.",
        createdOn: stamp(accountId * 3, now),
      },
      {
        id: accountId * 2,
        accountId,
        subject: null,
        note: "Prefers a call before <b>large</b> deliveries.",
        createdOn: stamp(accountId * 3 + 40, now),
      },
    );
  }
  return result;
}

function attachmentSeed(now = Date.now()): StoredAttachment[] {
  return [1, 2, 3, 4, 5].map((accountId) => ({
    id: accountId,
    accountId,
    originalFileName: "framework-agreement.txt",
    name: `account-${accountId}-agreement.txt`,
    type: "text/plain",
    bytes: Buffer.from("Framework agreement\n".repeat(76)),
    createdOn: stamp(accountId * 5, now),
  }));
}

let notes = noteSeed();
let attachments = attachmentSeed();
let nextNoteId = 1000;
let nextAttachmentId = 1000;

export function resetAccountOverview(): void {
  notes = noteSeed();
  attachments = attachmentSeed();
  nextNoteId = 1000;
  nextAttachmentId = 1000;
}

export const notesOf = (accountId: number) =>
  notes.filter((note) => note.accountId === accountId).sort((a, b) => b.createdOn.localeCompare(a.createdOn));

export function addNote(fields: Omit<StoredNote, "id" | "createdOn">): StoredNote {
  const created = { ...fields, id: ++nextNoteId, createdOn: stamp(0, Date.now()) };
  notes.push(created);
  return created;
}

export function findNote(accountId: number, id: number): StoredNote | undefined {
  return notes.find((note) => note.accountId === accountId && note.id === id);
}

export function removeNote(accountId: number, id: number): boolean {
  const before = notes.length;
  notes = notes.filter((note) => !(note.accountId === accountId && note.id === id));
  return notes.length < before;
}

export const attachmentsOf = (accountId: number) =>
  attachments
    .filter((attachment) => attachment.accountId === accountId)
    .sort((a, b) => b.createdOn.localeCompare(a.createdOn));

export function addAttachment(fields: Omit<StoredAttachment, "id" | "createdOn">): StoredAttachment {
  const created = { ...fields, id: ++nextAttachmentId, createdOn: stamp(0, Date.now()) };
  attachments.push(created);
  return created;
}

export const findAttachment = (id: number) => attachments.find((attachment) => attachment.id === id);

export function removeAttachment(id: number): boolean {
  const before = attachments.length;
  attachments = attachments.filter((attachment) => attachment.id !== id);
  return attachments.length < before;
}
