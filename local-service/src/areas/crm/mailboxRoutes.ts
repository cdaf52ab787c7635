import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import {
  allIncoming,
  allSent,
  deleteIncoming,
  deleteSent,
  findIncoming,
  findSent,
  resetMailbox,
  type IncomingMail,
  type SentMail,
} from "./mailboxStore.js";

// Reading and sorting the company's mail: the inbox with its folders, and the sent mail.

const folders = {
  inbox: (mail: IncomingMail) => !mail.trashed && !mail.isDone,
  done: (mail: IncomingMail) => !mail.trashed && mail.isDone,
  marked: (mail: IncomingMail) => !mail.trashed && mail.isMarked,
  trashed: (mail: IncomingMail) => mail.trashed,
} as const;

/** A short plain-text extract of a message: tags and scripts dropped, blanks folded. */
export function previewOf(html: string | null, text: string | null): string {
  const plain = (html ?? text ?? "")
    .replace(/<(script|style)[\s\S]*?<\/\1>/gi, " ")
    .replace(/<[^>]*>/g, " ")
    .replace(/&nbsp;/g, " ")
    .replace(/\s+/g, " ")
    .trim();
  return plain.length > 100 ? `${plain.slice(0, 100)}…` : plain;
}

function listParams(context: RequestContext) {
  const search = context.url.searchParams;
  const page = Math.max(1, Number(search.get("page")) || 1);
  const pageSize = Math.min(100, Math.max(1, Number(search.get("pageSize")) || 50));
  return { page, pageSize, search: (search.get("search") ?? "").trim().toLowerCase() };
}

function paged<T>(rows: T[], page: number, pageSize: number) {
  return {
    messages: rows.slice((page - 1) * pageSize, page * pageSize),
    pagination: { page, pageSize, total: rows.length },
  };
}

const newestFirst = (a: { createdOn: string }, b: { createdOn: string }) =>
  b.createdOn.localeCompare(a.createdOn);
const matches = (search: string, ...fields: Array<string | null>) =>
  search === "" || fields.some((field) => (field ?? "").toLowerCase().includes(search));

const incomingRow = (mail: IncomingMail) => ({
  id: mail.id,
  fromName: mail.fromName,
  fromEmail: mail.fromEmail,
  subject: mail.subject,
  preview: previewOf(mail.html, mail.text),
  createdOn: mail.createdOn,
  isRead: mail.isRead,
  isMarked: mail.isMarked,
  isDone: mail.isDone,
  hasAttachment: mail.attachments.length > 0,
});

const sentRow = (mail: SentMail) => ({
  id: mail.id,
  toName: mail.toName,
  toEmail: mail.toEmail,
  subject: mail.subject,
  preview: previewOf(mail.body, null),
  createdOn: mail.createdOn,
  isMarked: mail.isMarked,
});

function incomingOf(context: RequestContext): IncomingMail | null {
  const found = findIncoming(Number(context.params.id));
  if (!found) sendError(context.response, 404, "This message does not exist.");
  return found ?? null;
}

function sentOf(context: RequestContext): SentMail | null {
  const found = findSent(Number(context.params.id));
  if (!found) sendError(context.response, 404, "This message does not exist.");
  return found ?? null;
}

const incomingAction = (name: string, act: (mail: IncomingMail) => void) => ({
  method: "POST" as const,
  path: `/api/v1/mailbox/:id/${name}`,
  handler: (context: RequestContext) => {
    if (requireUser(context) === null) return;
    const mail = incomingOf(context);
    if (!mail) return;
    act(mail);
    sendJson(context.response, 200, { message: incomingRow(mail) });
  },
});

export const mailbox: RouteModule = {
  name: "mailbox",
  reset: resetMailbox,
  routes: [
    {
      method: "GET",
      path: "/api/v1/mailbox-counts",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const mail = allIncoming();
        sendJson(context.response, 200, {
          counts: {
            inboxUnread: mail.filter((item) => folders.inbox(item) && !item.isRead).length,
            marked: mail.filter(folders.marked).length,
            done: mail.filter(folders.done).length,
            sent: allSent().length,
            trashed: mail.filter(folders.trashed).length,
          },
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/mailbox",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const { page, pageSize, search } = listParams(context);
        const type = context.url.searchParams.get("type") ?? "inbox";
        const inFolder = folders[type as keyof typeof folders] ?? folders.inbox;
        const rows = allIncoming()
          .filter(inFolder)
          .filter((mail) =>
            matches(search, mail.fromName, mail.fromEmail, mail.subject, previewOf(mail.html, mail.text)),
          )
          .sort(newestFirst)
          .map(incomingRow);
        sendJson(context.response, 200, paged(rows, page, pageSize));
      },
    },
    {
      method: "GET",
      path: "/api/v1/mailbox/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const mail = incomingOf(context);
        if (!mail) return;
        mail.isRead = true;
        sendJson(context.response, 200, {
          message: {
            id: mail.id,
            subject: mail.subject,
            fromName: mail.fromName,
            fromEmail: mail.fromEmail,
            toEmail: mail.toEmail,
            createdOn: mail.createdOn,
            emailContent: mail.html,
            text: mail.text,
            attachments: mail.attachments.map((file) => ({ ...file })),
            recordState: mail.trashed ? 1 : 0,
            isDone: mail.isDone,
            isMarked: mail.isMarked,
          },
        });
      },
    },
    incomingAction("done", (mail) => {
      mail.isDone = !mail.isDone;
    }),
    incomingAction("mark", (mail) => {
      mail.isMarked = !mail.isMarked;
    }),
    incomingAction("trash", (mail) => {
      mail.trashed = true;
    }),
    incomingAction("restore", (mail) => {
      mail.trashed = false;
    }),
    {
      method: "DELETE",
      path: "/api/v1/mailbox/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const mail = incomingOf(context);
        if (!mail) return;
        deleteIncoming(mail);
        sendJson(context.response, 200, { deleted: true });
      },
    },
    {
      method: "GET",
      path: "/api/v1/mailbox-out",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const { page, pageSize, search } = listParams(context);
        const rows = allSent()
          .filter((mail) =>
            matches(search, mail.toName, mail.toEmail, mail.subject, previewOf(mail.body, null)),
          )
          .sort(newestFirst)
          .map(sentRow);
        sendJson(context.response, 200, paged(rows, page, pageSize));
      },
    },
    {
      method: "GET",
      path: "/api/v1/mailbox-out/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const mail = sentOf(context);
        if (!mail) return;
        const { isMarked: _marked, ...message } = mail;
        sendJson(context.response, 200, { message });
      },
    },
    {
      method: "POST",
      path: "/api/v1/mailbox-out/:id/mark",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const mail = sentOf(context);
        if (!mail) return;
        mail.isMarked = !mail.isMarked;
        sendJson(context.response, 200, { message: sentRow(mail) });
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/mailbox-out/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const mail = sentOf(context);
        if (!mail) return;
        deleteSent(mail);
        sendJson(context.response, 200, { deleted: true });
      },
    },
  ],
};
