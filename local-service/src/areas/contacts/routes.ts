import { z } from "zod";
import { readBody } from "../../http/body.js";
import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findAccount } from "../accounts/store.js";
import { contactBody, contactErrors, contactFieldsOf } from "./contactBody.js";
import { contactDashboardRoutes, resetContactFiles } from "./dashboardRoutes.js";
import { contactOptionLists, relationRoles, type StoredContact } from "./seed.js";
import {
  addContact,
  currentUserId,
  fullName,
  addRelation,
  contactsOfAccount,
  findContact,
  isLinked,
  liveContacts,
  relationsOfAccount,
  relationsOfContact,
  replaceContact,
  resetContacts,
  setContactDeleted,
  unlink,
} from "./store.js";

const listShape: ListShape = {
  fields: {
    id: "number",
    firstName: "text",
    lastName: "text",
    accountId: "enum",
    assignedToId: "enum",
    role: "text",
    department: "text",
    email: "text",
    phoneMobile: "text",
    createdOn: "date",
  },
  searchable: ["nameEmail", "firstName", "lastName", "email", "phoneOffice", "phoneMobile"],
  defaultSort: "lastName",
};

function listRow(stored: StoredContact) {
  const account = stored.accountId === null ? undefined : findAccount(stored.accountId);
  return {
    id: stored.id,
    salutation: stored.salutation,
    firstName: stored.firstName,
    middleName: stored.middleName,
    lastName: stored.lastName,
    nameEmail: `${fullName(stored)} ${stored.email ?? ""}`,
    accountId: account && !account.deleted ? account.id : null,
    accountName: account && !account.deleted ? account.companyName : null,
    assignedToId: stored.assignedToId,
    role: stored.role,
    department: stored.department,
    email: stored.email,
    phoneOffice: stored.phoneOffice,
    phoneMobile: stored.phoneMobile,
    isCustomer: account?.isCustomer ?? false,
    isSupplier: account?.isSupplier ?? false,
    createdOn: stored.createdOn,
  };
}

/** The form's option lists; the managers are the account's contacts when an account is given. */
function formOptions(accountId: number | null, except?: number) {
  const managers = (accountId === null ? liveContacts().slice(0, 30) : contactsOfAccount(accountId))
    .filter((stored) => stored.id !== except)
    .map((stored) => ({ value: String(stored.id), label: fullName(stored) || "(unnamed)" }));
  return { ...contactOptionLists, managers };
}

function csvCell(value: unknown): string {
  const text = value === null || value === undefined ? "" : String(value);
  return /[",\n\r]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

const idOf = (value: string | undefined): number => Number(value);
const today = () => new Date().toISOString().slice(0, 10);

function contactRecord(stored: StoredContact) {
  const { deleted: _deleted, createdOn: _createdOn, ...record } = stored;
  return record;
}

const relationBody = z.object({
  accountId: z.unknown().optional(),
  contactId: z.unknown().optional(),
  relationRole: z.unknown().optional(),
});

export const contacts: RouteModule = {
  name: "contacts",
  reset: () => {
    resetContacts();
    resetContactFiles();
  },
  routes: [
    ...contactDashboardRoutes,
    {
      method: "GET",
      path: "/api/v1/contacts",
      handler: (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const query = readListQuery(context.url, listShape);
        const answer = answerList(liveContacts().map(listRow), query, listShape);
        sendJson(context.response, 200, {
          ...answer,
          rows: answer.rows.map(({ nameEmail: _nameEmail, ...row }) => row),
          users: contactOptionLists.users,
          currentUserId: currentUserId(username),
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/export/mail-contact",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const query = readListQuery(context.url, listShape);
        const { rows } = answerList(
          liveContacts().map(listRow),
          { ...query, page: 1, pageSize: 100_000 },
          listShape,
        );
        const header = ["Name", "Account", "Role", "Email", "Phone (office)", "Phone (mobile)"];
        const lines = rows.map((row) =>
          [fullName(row), row.accountName, row.role, row.email, row.phoneOffice, row.phoneMobile]
            .map(csvCell)
            .join(","),
        );
        const text = [header.join(","), ...lines].join("\r\n");
        context.response.writeHead(200, {
          "Content-Type": "text/csv; charset=utf-8",
          "Content-Disposition": 'attachment; filename="contacts.csv"',
          "Content-Length": Buffer.byteLength(text),
          "Cache-Control": "no-store",
        });
        context.response.end(text);
      },
    },
    {
      method: "GET",
      path: "/api/v1/contacts/form-options",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const asked = context.url.searchParams.get("accountId");
        sendJson(context.response, 200, formOptions(asked ? Number(asked) : null));
      },
    },
    {
      method: "POST",
      path: "/api/v1/contacts",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const body = await readBody(context.request, contactBody);
        const errors = contactErrors(body);
        if (Object.keys(errors).length > 0) {
          sendJson(context.response, 422, { message: "Please correct the highlighted fields.", errors });
          return;
        }
        const created = addContact(contactFieldsOf(body), today());
        sendJson(context.response, 201, { id: created.id });
      },
    },
    {
      method: "GET",
      path: "/api/v1/contacts/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const stored = findContact(idOf(context.params.id));
        if (!stored || stored.deleted) return sendError(context.response, 404, "Contact not found.");
        const account = stored.accountId === null ? undefined : findAccount(stored.accountId);
        sendJson(context.response, 200, {
          contact: contactRecord(stored),
          account: account && !account.deleted ? { id: account.id, name: account.companyName } : null,
          ...formOptions(stored.accountId, stored.id),
        });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/contacts/:id",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const id = idOf(context.params.id);
        const stored = findContact(id);
        if (!stored || stored.deleted) return sendError(context.response, 404, "Contact not found.");
        const body = await readBody(context.request, contactBody);
        const errors = contactErrors(body);
        if (Object.keys(errors).length > 0) {
          sendJson(context.response, 422, { message: "Please correct the highlighted fields.", errors });
          return;
        }
        replaceContact(id, contactFieldsOf(body));
        sendJson(context.response, 200, { id });
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/contacts/:id/delete",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const stored = findContact(idOf(context.params.id));
        if (!stored || stored.deleted) return sendError(context.response, 404, "Contact not found.");
        setContactDeleted(stored.id, true);
        sendJson(context.response, 200, { success: true });
      },
    },
    {
      method: "POST",
      path: "/api/v1/contacts/:id/restore",
      handler: (context) => {
        if (requireUser(context) === null) return;
        if (!setContactDeleted(idOf(context.params.id), false)) {
          return sendError(context.response, 404, "Contact not found.");
        }
        sendJson(context.response, 200, { success: true });
      },
    },
    {
      method: "GET",
      path: "/api/v1/contacts/:id/linked-accounts",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const stored = findContact(idOf(context.params.id));
        if (!stored || stored.deleted) return sendError(context.response, 404, "Contact not found.");
        const answer = relationsOfContact(stored.id).flatMap((relation) => {
          const account = findAccount(relation.accountId);
          if (!account || account.deleted) return [];
          return [
            {
              accountId: account.id,
              accountName: account.companyName,
              relationRole: relation.relationRole,
              isCustomer: account.isCustomer,
              isSupplier: account.isSupplier,
              isActive: relation.isActive,
            },
          ];
        });
        sendJson(context.response, 200, { relations: answer });
      },
    },
    {
      method: "GET",
      path: "/api/v1/accounts/:id/linked-contacts",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const account = findAccount(idOf(context.params.id));
        if (!account || account.deleted) return sendError(context.response, 404, "Account not found.");
        const answer = relationsOfAccount(account.id).flatMap((relation) => {
          const stored = findContact(relation.contactId);
          if (!stored || stored.deleted) return [];
          return [
            {
              contactId: stored.id,
              firstName: stored.firstName,
              middleName: stored.middleName,
              lastName: stored.lastName,
              relationRole: relation.relationRole,
              jobTitle: stored.jobTitle,
              email: stored.email,
              phoneMobile: stored.phoneMobile,
              isActive: relation.isActive,
            },
          ];
        });
        sendJson(context.response, 200, { relations: answer });
      },
    },
    {
      method: "POST",
      path: "/api/v1/account-contact-relations",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const body = await readBody(context.request, relationBody);
        const accountId = Number(body.accountId);
        const contactId = Number(body.contactId);
        const role = body.relationRole === undefined || body.relationRole === "" ? null : body.relationRole;
        const errors: Record<string, string> = {};
        const account = findAccount(accountId);
        if (!account || account.deleted) errors.accountId = "Choose an existing account.";
        const stored = findContact(contactId);
        if (!stored || stored.deleted) errors.contactId = "Choose an existing contact.";
        if (role !== null && !(relationRoles as readonly unknown[]).includes(role)) {
          errors.relationRole = "Choose a role from the list.";
        }
        if (Object.keys(errors).length > 0) {
          sendJson(context.response, 422, { message: "The link could not be made.", errors });
          return;
        }
        if (isLinked(contactId, accountId)) {
          return sendError(context.response, 409, "The contact and the account are already linked.");
        }
        addRelation({ accountId, contactId, relationRole: role as string | null, isActive: true });
        sendJson(context.response, 201, { success: true });
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/contacts/:contactId/accounts/:accountId",
      handler: (context) => {
        if (requireUser(context) === null) return;
        if (!unlink(idOf(context.params.contactId), idOf(context.params.accountId))) {
          return sendError(context.response, 404, "The contact and the account are not linked.");
        }
        sendJson(context.response, 200, { success: true });
      },
    },
  ],
};
