import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { bankBookOf } from "../bankAccounts/store.js";
import type { StoredBankAccount } from "../bankAccounts/store.js";
import { openLine } from "../banking/store.js";
import { statementBookOf } from "../banking/store.js";
import { linkScript } from "./linkScript.js";
import { bankTransactionsOf, linkedAccounts, type StoredConnection, type StoredFeedAccount } from "./seed.js";
import { controlFeeds, feedBookOf, reconnectMessage, resetFeeds, type FeedBook } from "./store.js";

const UNDECIDED_MESSAGE = "Choose where each account's transactions go first.";

const undecided = (account: StoredFeedAccount) => !account.ignored && account.bankAccountId === null;
const bankAccountLabel = (account: StoredBankAccount) => `${account.bankName} · ${account.bankAccountNumber}`;

function feedsView(context: RequestContext, book: FeedBook) {
  return {
    enabled: book.settings.enabled,
    oauthBanks: book.settings.oauthBanks,
    connections: book.connections.map((connection) => ({
      id: connection.id,
      institutionName: connection.institutionName,
      needsReconnect: connection.needsReconnect,
      lastSyncedOn: connection.lastSyncedOn,
      lastError: connection.lastError,
      accounts: connection.accounts.map(({ id, name, mask, type, subtype, ignored, bankAccountId }) => ({
        id,
        name,
        mask,
        type,
        subtype,
        ignored,
        bankAccountId,
      })),
    })),
    bankAccounts: bankBookOf(context.request).accounts.map((account) => ({
      id: account.id,
      label: bankAccountLabel(account),
    })),
  };
}

function connectionOr404(context: RequestContext, book: FeedBook): StoredConnection | undefined {
  const connection = book.connections.find((candidate) => String(candidate.id) === context.params.id);
  if (connection === undefined) sendError(context.response, 404, "This bank connection no longer exists.");
  return connection;
}

const id = z.union([z.number().int(), z.string().regex(/^\d+$/)]).transform(Number);
const connectionBody = z.object({
  publicToken: z.string({ error: "The bank connection did not finish." }).min(1),
  institutionName: z.string().nullish(),
});
const mappingBody = z.object({
  bankAccountId: id.nullish().transform((value) => value ?? null),
  createBankAccount: z.boolean().catch(false),
  ignore: z.boolean().catch(false),
});
const controlBody = z.object({
  enabled: z.boolean().optional(),
  oauthBanks: z.boolean().optional(),
  needsReconnect: z.number().int().optional(),
});

/** Brings the bank's transactions of the account onto its statement; answers how many were new. */
function pullAccount(context: RequestContext, connection: StoredConnection, account: StoredFeedAccount) {
  const statements = statementBookOf(context.request);
  let statement = statements.statements.find((candidate) => candidate.feedAccountId === account.id);
  const bankAccount = bankBookOf(context.request).accounts.find((each) => each.id === account.bankAccountId);
  let imported = 0;
  let skipped = 0;
  for (const transaction of bankTransactionsOf(account)) {
    if (connection.imported.includes(transaction.id)) {
      skipped += 1;
      continue;
    }
    if (statement === undefined) {
      statement = {
        id: statements.nextId(),
        bankName: bankAccount?.bankName ?? connection.institutionName,
        description: `Bank feed: ${account.name} ••${account.mask}`,
        iban: null,
        accountNumber: bankAccount?.bankAccountNumber ?? null,
        dateFrom: transaction.date,
        date: transaction.date,
        amountOpening: null,
        lines: [],
        bankAccountId: account.bankAccountId,
        feedAccountId: account.id,
      };
      statements.statements.push(statement);
    }
    statement.lines.push(
      openLine({
        id: statements.nextId(),
        date: transaction.date,
        description: transaction.description,
        contraAccountName: null,
        amount: transaction.amount,
      }),
    );
    statement.date = transaction.date;
    connection.imported.push(transaction.id);
    imported += 1;
  }
  return { imported, skipped };
}

/** Bank feeds: connections made through the link dialog, their account mapping and syncing. */
export const bankFeeds: RouteModule = {
  name: "bank-feeds",
  reset: resetFeeds,
  routes: [
    {
      method: "GET",
      path: "/api/v1/bank-feeds",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, feedsView(context, feedBookOf(context.request)));
      },
    },
    {
      method: "POST",
      path: "/api/v1/bank-feeds/link-token",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const book = feedBookOf(context.request);
        if (!book.settings.enabled) {
          sendError(context.response, 409, "Live bank feeds are not switched on for this server.");
          return;
        }
        const reconnect = context.url.searchParams.get("connectionId");
        if (reconnect !== null && !book.connections.some((each) => String(each.id) === reconnect)) {
          sendError(context.response, 404, "This bank connection no longer exists.");
          return;
        }
        const linkToken = `link-standin-${String(book.nextId())}`;
        book.linkTokens.set(linkToken, reconnect === null ? null : Number(reconnect));
        sendJson(context.response, 200, { linkToken });
      },
    },
    {
      method: "POST",
      path: "/api/v1/bank-feeds/connections",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const book = feedBookOf(context.request);
        const body = await readBody(context.request, connectionBody, { status: 422, answer: "message" });
        const linkToken = body.publicToken.replace(/^public-standin-/, "");
        if (linkToken === body.publicToken || !book.linkTokens.has(linkToken)) {
          sendError(context.response, 422, "The bank connection did not finish. Start it again.");
          return;
        }
        book.linkTokens.delete(linkToken);
        const connectionId = book.nextId();
        book.connections.push({
          id: connectionId,
          institutionName: body.institutionName ?? null,
          needsReconnect: false,
          lastSyncedOn: null,
          lastError: null,
          accounts: linkedAccounts(connectionId * 10),
          imported: [],
        });
        sendJson(context.response, 201, { id: connectionId });
      },
    },
    {
      method: "POST",
      path: "/api/v1/bank-feeds/connections/:id/reconnected",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const connection = connectionOr404(context, feedBookOf(context.request));
        if (connection === undefined) return;
        Object.assign(connection, { needsReconnect: false, lastError: null });
        sendJson(context.response, 200, { id: connection.id });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/bank-feeds/accounts/:id",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const book = feedBookOf(context.request);
        const found = book.connections
          .flatMap((connection) => connection.accounts.map((account) => ({ connection, account })))
          .find(({ account }) => String(account.id) === context.params.id);
        if (found === undefined) {
          sendError(context.response, 404, "This bank account of the feed no longer exists.");
          return;
        }
        const body = await readBody(context.request, mappingBody, { status: 422, answer: "message" });
        const { connection, account } = found;
        const bankAccounts = bankBookOf(context.request);
        if (body.ignore) {
          Object.assign(account, { ignored: true, bankAccountId: null });
        } else if (body.createBankAccount) {
          const created: StoredBankAccount = {
            id: bankAccounts.nextId(),
            bankName: connection.institutionName ?? "Bank",
            bankAccountNumber: `••${account.mask}`,
            bankAccountName: account.name,
            routingNumber: null,
            bicCode: null,
            achCompanyId: null,
            isDefault: false,
            logoFile: null,
            logoUrl: null,
          };
          bankAccounts.accounts.push(created);
          Object.assign(account, { ignored: false, bankAccountId: created.id });
        } else if (body.bankAccountId !== null) {
          if (!bankAccounts.accounts.some((each) => each.id === body.bankAccountId)) {
            sendError(context.response, 422, "This bank account no longer exists.");
            return;
          }
          Object.assign(account, { ignored: false, bankAccountId: body.bankAccountId });
        } else {
          Object.assign(account, { ignored: false, bankAccountId: null });
        }
        sendJson(context.response, 200, { id: account.id });
      },
    },
    {
      method: "POST",
      path: "/api/v1/bank-feeds/connections/:id/sync",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const connection = connectionOr404(context, feedBookOf(context.request));
        if (connection === undefined) return;
        if (connection.accounts.some(undecided)) {
          sendError(context.response, 422, UNDECIDED_MESSAGE);
          return;
        }
        if (connection.needsReconnect) {
          connection.lastError = reconnectMessage;
          sendError(context.response, 409, reconnectMessage);
          return;
        }
        const pulled = connection.accounts
          .filter((account) => !account.ignored)
          .map((account) => pullAccount(context, connection, account));
        Object.assign(connection, { lastSyncedOn: new Date().toISOString(), lastError: null });
        sendJson(context.response, 200, {
          imported: pulled.reduce((sum, each) => sum + each.imported, 0),
          skipped: pulled.reduce((sum, each) => sum + each.skipped, 0),
          pending: pulled.length,
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/bank-feeds/connections/:id/delete",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const book = feedBookOf(context.request);
        const connection = connectionOr404(context, book);
        if (connection === undefined) return;
        book.connections = book.connections.filter((each) => each !== connection);
        sendJson(context.response, 200, { id: connection.id });
      },
    },
    {
      // Stand-in of the provider's link script, so that no run or test reaches the provider.
      method: "GET",
      path: "/plaid/link-initialize.js",
      handler: ({ response }) => {
        response.writeHead(200, {
          "Content-Type": "text/javascript; charset=utf-8",
          "Content-Length": Buffer.byteLength(linkScript),
          "Cache-Control": "no-store",
        });
        response.end(linkScript);
      },
    },
    {
      // Test control: switch feeds or bank log-in connections, or mark a connection for a new log-in.
      method: "POST",
      path: "/__test/bank-feeds",
      handler: async ({ request, response }) => {
        const body = await readBody(request, controlBody);
        controlFeeds(body);
        sendJson(response, 200, { changed: true });
      },
    },
  ],
};
