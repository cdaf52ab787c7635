import { readFormFile, safeFileName } from "../../http/formFile.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findAccount } from "../accounts/store.js";
import { accountOwners } from "../accounts/store.js";
import { activitiesOf, activityRecord, type ActivityKind } from "../crmActivities/store.js";
import { allTasks } from "../tasks/store.js";
import type { StoredContact } from "./seed.js";
import { contactsOfAccount, findContact, relationsOfContact, setContactFavorite } from "./store.js";

// The overview of one person: profile, activities by channel, open tasks, colleagues and files.

type StoredContactFile = {
  id: number;
  contactId: number;
  originalFileName: string;
  name: string;
  type: string;
  bytes: Buffer;
  createdOn: string;
  uploaderName: string;
};

const stamp = (moment: Date) => moment.toISOString().slice(0, 19).replace("T", " ");
const fileSeed = (): StoredContactFile[] =>
  [1, 2].map((contactId) => ({
    id: contactId,
    contactId,
    originalFileName: "business-card.txt",
    name: `contact-${contactId}-card.txt`,
    type: "text/plain",
    bytes: Buffer.from("Business card\n".repeat(110)),
    createdOn: "2026-02-03 10:15:00",
    uploaderName: "Dana Demo",
  }));

let files = fileSeed();
let nextFileId = 1000;

export function resetContactFiles(): void {
  files = fileSeed();
  nextFileId = 1000;
}

const MAX_FILE_BYTES = 5 * 1024 * 1024;

/** The dashboard's channel keys and the kind each lists. */
const channels: Array<[string, ActivityKind]> = [
  ["calls", "call"],
  ["emails", "email"],
  ["meetings", "meeting"],
  ["linkedin", "linkedin"],
  ["sms", "sms"],
  ["whatsapp", "whatsapp"],
];

function liveContact(context: RequestContext): StoredContact | undefined {
  if (requireUser(context) === null) return undefined;
  const found = findContact(Number(context.params.id));
  if (!found || found.deleted) {
    sendError(context.response, 404, "Contact not found.");
    return undefined;
  }
  return found;
}

function section(contact: StoredContact, name: string): unknown {
  const ownAccount = contact.accountId === null ? undefined : findAccount(contact.accountId);
  const account = ownAccount && !ownAccount.deleted ? ownAccount : undefined;
  switch (name) {
    case "profile":
      return {
        contact: {
          id: contact.id,
          firstName: contact.firstName,
          lastName: contact.lastName,
          accountId: account?.id ?? null,
          role: contact.role,
          email: contact.email,
          phoneOffice: contact.phoneOffice,
          phoneMobile: contact.phoneMobile,
          isFavorite: contact.isFavorite,
        },
        account: account ? { id: account.id, name: account.companyName } : null,
        ownerName: accountOwners.find((owner) => owner.value === contact.assignedToId)?.label ?? null,
      };
    case "crm": {
      const crm: Record<string, unknown> = {};
      for (const [key, kind] of channels) {
        crm[key] = activitiesOf(
          (activity) => activity.kind === kind && activity.accountContactId === contact.id,
        ).map(activityRecord);
      }
      return { crm };
    }
    case "tasks": {
      const accountIds = new Set([
        ...(account ? [account.id] : []),
        ...relationsOfContact(contact.id).map((relation) => relation.accountId),
      ]);
      return {
        tasks: allTasks()
          .filter((task) => accountIds.has(task.accountId) && task.status !== "done")
          .map(({ id, subject, priority, status, dateDue }) => ({ id, subject, priority, status, dateDue })),
      };
    }
    case "colleagues":
      return {
        otherContacts: (account ? contactsOfAccount(account.id) : [])
          .filter((other) => other.id !== contact.id)
          .map(({ id, firstName, lastName, role, email }) => ({ id, firstName, lastName, role, email })),
      };
    default:
      return null;
  }
}

export const contactDashboardRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/contact-dashboard/:id",
    handler: (context) => {
      const contact = liveContact(context);
      if (!contact) return;
      const answer = section(contact, context.url.searchParams.get("section") ?? "");
      if (answer === null) return sendError(context.response, 400, "Unknown dashboard section.");
      sendJson(context.response, 200, answer);
    },
  },
  {
    method: "POST",
    path: "/api/v1/contacts/:id/toggle-favorite",
    handler: (context) => {
      const contact = liveContact(context);
      if (!contact) return;
      setContactFavorite(contact.id, !contact.isFavorite);
      sendJson(context.response, 200, { isFavorite: contact.isFavorite });
    },
  },
  {
    method: "GET",
    path: "/api/v1/contacts/:id/attachments",
    handler: (context) => {
      const contact = liveContact(context);
      if (!contact) return;
      sendJson(context.response, 200, {
        rows: files
          .filter((file) => file.contactId === contact.id)
          .sort((a, b) => b.createdOn.localeCompare(a.createdOn))
          .map((file) => ({
            id: file.id,
            originalFileName: file.originalFileName,
            name: file.name,
            downloadUrl: `/api/v1/contact-attachments/${file.id}/download`,
            fileSize: file.bytes.length,
            createdOn: file.createdOn,
            uploaderName: file.uploaderName,
          })),
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/contacts/:id/attachments",
    handler: async (context) => {
      const contact = liveContact(context);
      if (!contact) return;
      const file = await readFormFile(context.request, "file", MAX_FILE_BYTES);
      if (file === null) return sendError(context.response, 422, "Choose a file to upload.");
      const created: StoredContactFile = {
        id: ++nextFileId,
        contactId: contact.id,
        originalFileName: file.name,
        name: safeFileName(file.name, "attachment"),
        type: file.type || "application/octet-stream",
        bytes: file.bytes,
        createdOn: stamp(new Date()),
        uploaderName: "Dana Demo",
      };
      files.push(created);
      sendJson(context.response, 201, { id: created.id });
    },
  },
  {
    method: "GET",
    path: "/api/v1/contact-attachments/:id/download",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const file = files.find((candidate) => candidate.id === Number(context.params.id));
      if (!file) return sendError(context.response, 404, "File not found.");
      context.response.writeHead(200, {
        "Content-Type": file.type,
        "Content-Disposition": `attachment; filename="${file.name}"`,
        "Content-Length": file.bytes.length,
        "Cache-Control": "no-store",
      });
      context.response.end(file.bytes);
    },
  },
  {
    method: "DELETE",
    path: "/api/v1/contact-attachments/:id",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const before = files.length;
      files = files.filter((file) => file.id !== Number(context.params.id));
      if (files.length === before) return sendError(context.response, 404, "File not found.");
      sendJson(context.response, 200, { success: true });
    },
  },
];
