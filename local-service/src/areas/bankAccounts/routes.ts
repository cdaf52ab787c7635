import { z } from "zod";
import { readFormFile } from "../../http/formFile.js";
import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { knownRoutingNumbers, type StoredBankAccount } from "./seed.js";
import { bankBookOf, resetBankAccounts, storedLogo, storeLogo, type BankBook } from "./store.js";

const listShape: ListShape = {
  fields: { bankName: "text", bankAccountName: "text", bankAccountNumber: "text", bicCode: "text" },
  searchable: ["bankName", "bankAccountName", "bankAccountNumber", "bicCode"],
  defaultSort: "bankName",
};

const MAX_LOGO_BYTES = 2 * 1024 * 1024;
const logoTypes: Record<string, string> = {
  "image/png": "png",
  "image/jpeg": "jpg",
  "image/gif": "gif",
  "image/webp": "webp",
  "image/svg+xml": "svg",
};

const nullableText = z
  .string()
  .nullish()
  .transform((value) => (value === undefined || value === null || value.trim() === "" ? null : value.trim()));

const accountBody = z.object({
  bankName: nullableText,
  bankAccountNumber: nullableText,
  bankAccountName: nullableText,
  routingNumber: nullableText,
  bicCode: nullableText,
  achCompanyId: nullableText,
  isDefault: z.boolean().catch(false),
});
type AccountBody = z.output<typeof accountBody>;

const routingPatterns: Record<string, RegExp> = {
  US: /^\d{9}$/,
  GB: /^\d{6}$/,
  IN: /^[A-Z]{4}0[A-Z0-9]{6}$/,
  CA: /^\d{8}$/,
};

function accountErrors(book: BankBook, body: AccountBody): Record<string, string> {
  const errors: Record<string, string> = {};
  if (body.bankName === null) errors.bankName = "Enter the bank's name.";
  if (body.bankAccountNumber === null) errors.bankAccountNumber = "Enter the account number.";
  if (body.achCompanyId !== null && body.achCompanyId.length > 10)
    errors.achCompanyId = "The ACH company ID has at most 10 characters.";
  const pattern = routingPatterns[book.country];
  if (body.routingNumber !== null && pattern !== undefined) {
    const routing = body.routingNumber.replace(/[ \t./-]/g, "").toUpperCase();
    const known = knownRoutingNumbers[book.country];
    if (!pattern.test(routing)) errors.routingNumber = "This routing code is not valid.";
    else if (known !== undefined && !known.includes(routing))
      errors.routingNumber = "No bank is known under this routing number.";
  }
  return errors;
}

function accountOr404(context: RequestContext, book: BankBook): StoredBankAccount | undefined {
  const account = book.accounts.find((candidate) => String(candidate.id) === context.params.id);
  if (account === undefined) sendError(context.response, 404, "This bank account no longer exists.");
  return account;
}

async function readAccount(context: RequestContext, book: BankBook): Promise<AccountBody | null> {
  const body = await readBody(context.request, accountBody, {
    status: 422,
    message: "The request could not be read.",
  });
  const errors = accountErrors(book, body);
  if (Object.keys(errors).length > 0) {
    sendJson(context.response, 422, { message: Object.values(errors)[0], errors });
    return null;
  }
  return body;
}

/** One default account: the one made default takes the mark from the others. */
function makeDefault(book: BankBook, account: StoredBankAccount): void {
  for (const other of book.accounts) other.isDefault = other === account;
}

/** The company's own bank accounts with their logos. */
export const bankAccounts: RouteModule = {
  name: "bankAccounts",
  reset: resetBankAccounts,
  routes: [
    {
      method: "GET",
      path: "/api/v1/bank-accounts",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const rows = bankBookOf(context.request).accounts;
        sendJson(context.response, 200, answerList(rows, readListQuery(context.url, listShape), listShape));
      },
    },
    {
      method: "GET",
      path: "/api/v1/bank-accounts/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const account = accountOr404(context, bankBookOf(context.request));
        if (account) sendJson(context.response, 200, { account });
      },
    },
    {
      method: "POST",
      path: "/api/v1/bank-accounts",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const book = bankBookOf(context.request);
        const body = await readAccount(context, book);
        if (body === null) return;
        const account: StoredBankAccount = {
          ...body,
          bankName: body.bankName ?? "",
          bankAccountNumber: body.bankAccountNumber ?? "",
          id: book.nextId(),
          isDefault: false,
          logoFile: null,
          logoUrl: null,
        };
        book.accounts.push(account);
        if (body.isDefault || book.accounts.length === 1) makeDefault(book, account);
        sendJson(context.response, 201, { id: account.id });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/bank-accounts/:id",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const book = bankBookOf(context.request);
        const account = accountOr404(context, book);
        if (account === undefined) return;
        const body = await readAccount(context, book);
        if (body === null) return;
        Object.assign(account, {
          ...body,
          bankName: body.bankName ?? account.bankName,
          bankAccountNumber: body.bankAccountNumber ?? account.bankAccountNumber,
          isDefault: account.isDefault,
        });
        if (body.isDefault) makeDefault(book, account);
        sendJson(context.response, 200, { account });
      },
    },
    {
      method: "POST",
      path: "/api/v1/bank-accounts/:id/set-default",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const book = bankBookOf(context.request);
        const account = accountOr404(context, book);
        if (account === undefined) return;
        makeDefault(book, account);
        sendJson(context.response, 200, { account });
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/bank-accounts/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const book = bankBookOf(context.request);
        const account = accountOr404(context, book);
        if (account === undefined) return;
        book.accounts = book.accounts.filter((candidate) => candidate !== account);
        sendJson(context.response, 200, { message: "Bank account deleted." });
      },
    },
    {
      method: "POST",
      path: "/api/v1/bank-accounts/:id/logo",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const book = bankBookOf(context.request);
        const account = accountOr404(context, book);
        if (account === undefined) return;
        const file = await readFormFile(context.request, "file", MAX_LOGO_BYTES);
        const extension = file === null ? undefined : logoTypes[file.type];
        if (file === null || extension === undefined) {
          sendJson(context.response, 422, {
            message: "Choose a PNG, JPEG, GIF, WebP or SVG picture.",
            errors: { file: "Choose a PNG, JPEG, GIF, WebP or SVG picture." },
          });
          return;
        }
        const fileName = `bank-logo-${account.id}-${book.nextId()}.${extension}`;
        storeLogo(fileName, { type: file.type, bytes: file.bytes });
        account.logoFile = fileName;
        account.logoUrl = `/files/bank-logos/${fileName}`;
        sendJson(context.response, 200, { fileName, url: account.logoUrl });
      },
    },
    {
      // Pictures are read by <img>, which sends no token.
      method: "GET",
      path: "/files/bank-logos/:name",
      handler: ({ params, response }) => {
        const logo = storedLogo(params.name ?? "");
        if (logo === undefined) {
          sendError(response, 404, "Not found.");
          return;
        }
        response.writeHead(200, {
          "Content-Type": logo.type,
          "Content-Length": logo.bytes.length,
          "X-Content-Type-Options": "nosniff",
          // An SVG opened on its own runs no script.
          "Content-Security-Policy": "default-src 'none'; style-src 'unsafe-inline'; sandbox",
        });
        response.end(logo.bytes);
      },
    },
  ],
};
