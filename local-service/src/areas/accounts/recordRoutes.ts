import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import type { Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { demoColleague } from "../users/store.js";
import { accountBody, accountEditErrors, accountFieldsOf } from "./accountBody.js";
import { accountFormOptions, accountOwners, type StoredAccount } from "./seed.js";
import { findAccount, liveAccounts, replaceAccount, setAccountDeleted } from "./store.js";

/** The accounts list: its rows, search, filters, role and paging; the export; edit, delete and restore. */

const listShape: ListShape = {
  fields: {
    id: "number",
    accountNumber: "text",
    name: "text",
    email: "text",
    phoneOffice: "text",
    city: "text",
    state: "text",
    countryCode: "text",
    taxNumber: "text",
    cocNumber: "text",
    assignedToId: "enum",
  },
  searchable: ["nameEmail", "name", "email", "phoneOffice", "accountNumber", "taxNumber"],
  defaultSort: "name",
};

function listRow(account: StoredAccount) {
  return {
    id: account.id,
    accountNumber: account.accountNumber,
    name: account.companyName,
    nameEmail: `${account.companyName} ${account.email ?? ""}`,
    email: account.email,
    phoneOffice: account.phoneOffice,
    city: account.billingAddress?.city ?? null,
    state: account.billingAddress?.state ?? null,
    countryCode: account.billingAddress?.countryCode ?? null,
    taxNumber: account.taxNumber,
    cocNumber: account.cocNumber,
    assignedToId: account.assignedToId,
    isCustomer: account.isCustomer,
    isSupplier: account.isSupplier,
  };
}

type ListRow = ReturnType<typeof listRow>;

function rowsOfRole(role: string | null): ListRow[] {
  return liveAccounts()
    .filter((account) =>
      role === "customer" ? account.isCustomer : role === "supplier" ? account.isSupplier : true,
    )
    .map(listRow);
}

/** The signed-in user's id among the account owners. */
function currentUserId(username: string): string {
  return username.trim().toLowerCase() === demoColleague.email ? "2" : "1";
}

function csvCell(value: unknown): string {
  const text = value === null || value === undefined ? "" : String(value);
  return /[",\n\r]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

/** The record as the edit page reads it. */
function accountRecord(account: StoredAccount) {
  const { credit: _credit, deleted: _deleted, ...record } = account;
  return record;
}

const idOf = (value: string | undefined): number => Number(value);

export const accountRecordRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/accounts",
    handler: (context) => {
      const username = requireUser(context);
      if (username === null) return;
      const query = readListQuery(context.url, listShape);
      const rows = rowsOfRole(context.url.searchParams.get("role"));
      const answer = answerList(rows, query, listShape);
      sendJson(context.response, 200, {
        ...answer,
        rows: answer.rows.map(({ nameEmail: _nameEmail, ...row }) => row),
        users: accountOwners,
        currentUserId: currentUserId(username),
      });
    },
  },
  {
    method: "GET",
    path: "/api/v1/export/account",
    handler: (context) => {
      if (requireUser(context) === null) return;
      // The export answers every account matching the search, whatever the list's role or filters.
      const query = readListQuery(context.url, listShape);
      const { rows } = answerList(rowsOfRole(null), { ...query, page: 1, pageSize: 100_000 }, listShape);
      const header = ["Account #", "Company", "Email", "Phone", "City", "Country", "Customer", "Supplier"];
      const lines = rows.map((row) =>
        [
          row.accountNumber,
          row.name,
          row.email,
          row.phoneOffice,
          row.city,
          row.countryCode,
          row.isCustomer ? "yes" : "no",
          row.isSupplier ? "yes" : "no",
        ]
          .map(csvCell)
          .join(","),
      );
      const text = [header.join(","), ...lines].join("\r\n");
      context.response.writeHead(200, {
        "Content-Type": "text/csv; charset=utf-8",
        "Content-Disposition": 'attachment; filename="accounts.csv"',
        "Content-Length": Buffer.byteLength(text),
        "Cache-Control": "no-store",
      });
      context.response.end(text);
    },
  },
  {
    method: "GET",
    path: "/api/v1/accounts/:id",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const account = findAccount(idOf(context.params.id));
      if (!account || account.deleted) return sendError(context.response, 404, "Account not found.");
      sendJson(context.response, 200, {
        account: accountRecord(account),
        ...accountFormOptions,
        formMeta: { countryCode: "NL", isPeppolEnabled: false, currencySymbol: "€" },
      });
    },
  },
  {
    method: "PUT",
    path: "/api/v1/accounts/:id",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const id = idOf(context.params.id);
      const existing = findAccount(id);
      if (!existing || existing.deleted) return sendError(context.response, 404, "Account not found.");
      const body = await readBody(context.request, accountBody);
      const errors = accountEditErrors(body);
      if (Object.keys(errors).length > 0) {
        sendJson(context.response, 422, { message: "Please correct the highlighted fields.", errors });
        return;
      }
      replaceAccount(id, accountFieldsOf(body));
      sendJson(context.response, 200, { id });
    },
  },
  {
    method: "DELETE",
    path: "/api/v1/accounts/:id/delete",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const account = findAccount(idOf(context.params.id));
      if (!account || account.deleted) return sendError(context.response, 404, "Account not found.");
      setAccountDeleted(account.id, true);
      sendJson(context.response, 200, { success: true });
    },
  },
  {
    method: "POST",
    path: "/api/v1/accounts/:id/restore",
    handler: (context) => {
      if (requireUser(context) === null) return;
      if (!setAccountDeleted(idOf(context.params.id), false)) {
        return sendError(context.response, 404, "Account not found.");
      }
      sendJson(context.response, 200, { success: true });
    },
  },
];
