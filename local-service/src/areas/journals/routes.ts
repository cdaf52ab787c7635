import { z } from "zod";
import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { bookOf, today } from "../ledger/store.js";
import { accountIds, journals, relations, type StoredJournalEntry, type StoredJournalLine } from "./seed.js";
import { journalBookOf, resetJournals, type JournalBook } from "./store.js";
import { recurringJournalRoutes } from "./recurring.js";
import { findStatementLine, releaseLinesBookedBy } from "../banking/store.js";
import type { StoredStatementLine } from "../banking/store.js";

const listShape: ListShape = {
  fields: {
    date: "date",
    reference: "text",
    journalId: "enum",
    description: "text",
    sourceType: "enum",
    amount: "number",
    status: "enum",
  },
  searchable: ["reference", "description", "journalName"],
  defaultSort: "date",
};

const journalOf = (entry: StoredJournalEntry) =>
  journals.find((journal) => journal.type === entry.journalType);
const reference = (entry: StoredJournalEntry) =>
  entry.entryNumber === null
    ? `Draft ${entry.id}`
    : `${journalOf(entry)?.code ?? "J"}-${String(entry.entryNumber).padStart(4, "0")}`;
const round = (value: number) => Math.round(value * 100) / 100;
const debitOf = (lines: StoredJournalLine[]) =>
  round(lines.reduce((sum, line) => sum + line.amountDcDebit, 0));

function listRow(entry: StoredJournalEntry) {
  const journal = journalOf(entry);
  return {
    id: entry.id,
    date: entry.date,
    reference: reference(entry),
    journalId: String(journal?.id ?? ""),
    journalName: journal?.name ?? null,
    journalType: entry.journalType,
    description: entry.description,
    isReversal: entry.reversalOfEntryId !== null,
    isFlagged: entry.isFlagged,
    sourceType: entry.sourceType,
    amount: debitOf(entry.lines),
    status: entry.status,
  };
}

function options(context: RequestContext) {
  const ledger = bookOf(context.request);
  return {
    ledgerAccounts: ledger.accounts.map((account) => ({
      id: account.id,
      code: account.code,
      name: account.description ?? "",
    })),
    accounts: relations,
    taxCodes: ledger.taxCodes.map((code) => ({ id: code.id, label: code.description ?? code.taxCode })),
    currency: ledger.companyCountry === "US" ? "USD" : ledger.companyCountry === "IN" ? "INR" : "EUR",
  };
}

/** The fixed bank side of a journal raised from a bank line: money in is a debit of the bank account. */
function prefillOf(line: StoredStatementLine, bankStatementId: number) {
  return {
    date: line.date,
    description: line.description,
    lines: [
      {
        ledgerAccountId: accountIds.bank,
        description: line.description,
        amountDcDebit: line.amount > 0 ? line.amount : 0,
        amountDcCredit: line.amount < 0 ? -line.amount : 0,
      },
    ],
    bankStatementLineId: line.id,
    bankStatementId,
    contraAccountName: line.contraAccountName,
  };
}

function entryOr404(context: RequestContext, book: JournalBook): StoredJournalEntry | undefined {
  const entry = book.entries.find((candidate) => String(candidate.id) === context.params.id);
  if (entry === undefined) sendError(context.response, 404, "This journal entry no longer exists.");
  return entry;
}

const amount = z.coerce.number().finite().catch(0);
const optionalId = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => (value === null || value === undefined || value === "" ? null : Number(value)));
const journalBody = z.object({
  date: z.string().regex(/^\d{4}-\d{2}-\d{2}$/),
  description: z
    .string()
    .nullish()
    .transform((value) => (value === undefined || value === null || value.trim() === "" ? null : value)),
  action: z.enum(["draft", "post"]),
  lines: z.array(
    z.object({
      id: optionalId,
      ledgerAccountId: optionalId,
      accountId: optionalId,
      description: z
        .string()
        .nullish()
        .transform((value) => value || null),
      taxCodeId: optionalId,
      amountDcDebit: amount,
      amountDcCredit: amount,
    }),
  ),
  bankStatementLineId: optionalId,
});

/** Why the lines cannot be posted, or null when they can. */
function postRefusal(lines: StoredJournalLine[]): string | null {
  const debit = lines.reduce((sum, line) => sum + line.amountDcDebit, 0);
  const credit = lines.reduce((sum, line) => sum + line.amountDcCredit, 0);
  // Half a cent is the tolerance; the small margin absorbs the binary noise of decimal sums.
  if (debit <= 0 || Math.abs(debit - credit) >= 0.005 - 1e-9)
    return "Debit and credit must match before posting.";
  if (
    lines.some(
      (line) => line.ledgerAccountId === null && (line.amountDcDebit !== 0 || line.amountDcCredit !== 0),
    )
  )
    return "Choose a ledger account on every line with an amount.";
  return null;
}

async function saveJournal(context: RequestContext, existing: StoredJournalEntry | null): Promise<void> {
  const book = journalBookOf(context.request);
  const body = await readBody(context.request, journalBody, {
    status: 422,
    message: "Give the entry a date and its lines.",
  });
  const accountIds = new Set(bookOf(context.request).accounts.map((account) => account.id));
  if (body.lines.some((line) => line.ledgerAccountId !== null && !accountIds.has(line.ledgerAccountId))) {
    sendJson(context.response, 422, { message: "A line names a ledger account that does not exist." });
    return;
  }
  const lines: StoredJournalLine[] = body.lines.map((line) => ({ ...line, id: book.nextId() }));
  const bankLine =
    existing === null && body.bankStatementLineId !== null
      ? findStatementLine(context.request, body.bankStatementLineId)?.line
      : undefined;
  if (body.bankStatementLineId !== null && existing === null && bankLine === undefined) {
    sendJson(context.response, 422, { message: "We couldn’t find this bank transaction." });
    return;
  }
  if (body.action === "post") {
    const refusal =
      bankLine?.reconciled === true ? "This bank transaction is already reconciled." : postRefusal(lines);
    if (refusal !== null) {
      sendJson(context.response, 422, { message: refusal });
      return;
    }
  }
  const entry: StoredJournalEntry = existing ?? {
    id: book.nextId(),
    date: body.date,
    journalType: "general",
    description: null,
    status: "draft",
    sourceType: "manual",
    sourceDocumentId: null,
    postedOn: null,
    reversalOfEntryId: null,
    isFlagged: false,
    flagReason: null,
    entryNumber: null,
    lines: [],
  };
  Object.assign(entry, { date: body.date, description: body.description, lines });
  if (body.action === "post") {
    Object.assign(entry, { status: "posted", entryNumber: book.nextNumber(), postedOn: `${today()} 12:00` });
    // Only posting reconciles the line; a saved draft leaves it open.
    if (bankLine !== undefined) {
      Object.assign(bankLine, { reconciled: true, bookedByEntry: entry.entryNumber });
      Object.assign(entry, { journalType: "bank", sourceType: "bankStatementLine" });
    }
  }
  if (existing === null) book.entries.push(entry);
  sendJson(context.response, existing === null ? 201 : 200, { id: entry.id, status: entry.status });
}

/** Journal entries and the manual journals a bookkeeper types. */
export const journalRoutes: RouteModule = {
  name: "journals",
  reset: resetJournals,
  routes: [
    {
      method: "GET",
      path: "/api/v1/journal-entries/options",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const ledger = bookOf(context.request);
        sendJson(context.response, 200, {
          journals: journals.map((journal) => ({
            value: String(journal.id),
            code: journal.code,
            name: journal.name,
            type: journal.type,
          })),
          statuses: [
            { value: "posted", label: "Posted" },
            { value: "draft", label: "Draft" },
            { value: "reversed", label: "Reversed" },
          ],
          sourceTypes: [
            { value: "manual", label: "Manual" },
            { value: "invoice", label: "Invoice" },
            { value: "purchase", label: "Purchase" },
            { value: "payment", label: "Payment" },
            { value: "bankStatementLine", label: "Bank line" },
          ],
          ledgerAccounts: ledger.accounts.map((account) => ({
            value: String(account.id),
            label: `${account.code} ${account.description ?? ""}`.trim(),
          })),
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/journal-entries",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const ledgerAccountId = Number(context.url.searchParams.get("ledgerAccountId")) || null;
        const rows = journalBookOf(context.request)
          .entries.filter(
            (entry) =>
              ledgerAccountId === null ||
              entry.lines.some((line) => line.ledgerAccountId === ledgerAccountId),
          )
          .map(listRow);
        sendJson(context.response, 200, answerList(rows, readListQuery(context.url, listShape), listShape));
      },
    },
    {
      method: "GET",
      path: "/api/v1/journal-entries/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const entry = entryOr404(context, journalBookOf(context.request));
        if (entry === undefined) return;
        const ledger = bookOf(context.request);
        const journal = journalOf(entry);
        sendJson(context.response, 200, {
          entry: {
            reference: reference(entry),
            date: entry.date,
            journalName: journal?.name ?? null,
            journalType: entry.journalType,
            journalCode: journal?.code ?? null,
            status: entry.status,
            description: entry.description,
            sourceType: entry.sourceType,
            sourceDocumentId: entry.sourceDocumentId,
            postedOn: entry.postedOn,
            reversalOfEntryId: entry.reversalOfEntryId,
            isFlagged: entry.isFlagged,
            flagReason: entry.flagReason,
          },
          lines: entry.lines.map((line) => {
            const account = ledger.accounts.find((candidate) => candidate.id === line.ledgerAccountId);
            return {
              id: line.id,
              ledgerAccountCode: account?.code ?? null,
              ledgerAccountName: account?.description ?? null,
              partnerName: relations.find((relation) => relation.id === line.accountId)?.name ?? null,
              description: line.description,
              debit: line.amountDcDebit,
              credit: line.amountDcCredit,
            };
          }),
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/manual-journals/options",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const lineId = context.url.searchParams.get("bankStatementLineId");
        if (lineId === null || lineId === "") {
          sendJson(context.response, 200, options(context));
          return;
        }
        const found = findStatementLine(context.request, Number(lineId));
        if (found === undefined) {
          sendError(context.response, 404, "We couldn’t find this bank transaction.");
          return;
        }
        sendJson(context.response, 200, {
          ...options(context),
          prefill: prefillOf(found.line, found.statement.id),
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/manual-journals/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const entry = entryOr404(context, journalBookOf(context.request));
        if (entry === undefined) return;
        sendJson(context.response, 200, {
          journal: {
            date: entry.date,
            description: entry.description,
            status: entry.status,
            entryNumber: entry.entryNumber,
            isFlagged: entry.isFlagged,
            flagReason: entry.flagReason,
          },
          lines: entry.lines,
          options: options(context),
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/manual-journals",
      handler: async (context) => {
        if (requireUser(context) !== null) await saveJournal(context, null);
      },
    },
    {
      method: "PUT",
      path: "/api/v1/manual-journals/:id",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const entry = entryOr404(context, journalBookOf(context.request));
        if (entry === undefined) return;
        if (entry.status !== "draft") {
          sendJson(context.response, 422, {
            message: "A posted entry can no longer be edited. Reverse it instead.",
          });
          return;
        }
        await saveJournal(context, entry);
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/manual-journals/:id/delete",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const book = journalBookOf(context.request);
        const entry = entryOr404(context, book);
        if (entry === undefined) return;
        if (entry.status !== "draft") {
          sendJson(context.response, 422, {
            message: "Only a draft can be deleted; reverse a posted entry.",
          });
          return;
        }
        book.entries = book.entries.filter((candidate) => candidate !== entry);
        sendJson(context.response, 200, { message: "Draft entry deleted." });
      },
    },
    {
      method: "POST",
      path: "/api/v1/manual-journals/:id/reverse",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const book = journalBookOf(context.request);
        const entry = entryOr404(context, book);
        if (entry === undefined) return;
        if (entry.status !== "posted") {
          sendJson(context.response, 422, { message: "Only a posted entry can be reversed." });
          return;
        }
        const reversal: StoredJournalEntry = {
          ...entry,
          id: book.nextId(),
          date: today(),
          description: `Reversal of: ${entry.description ?? reference(entry)}`,
          status: "posted",
          postedOn: `${today()} 12:00`,
          reversalOfEntryId: entry.id,
          isFlagged: false,
          flagReason: null,
          entryNumber: book.nextNumber(),
          lines: entry.lines.map((line) => ({
            ...line,
            id: book.nextId(),
            amountDcDebit: line.amountDcCredit,
            amountDcCredit: line.amountDcDebit,
          })),
        };
        entry.status = "reversed";
        book.entries.push(reversal);
        if (entry.entryNumber !== null) releaseLinesBookedBy(context.request, entry.entryNumber);
        sendJson(context.response, 200, { id: reversal.id });
      },
    },
    ...recurringJournalRoutes,
  ],
};
