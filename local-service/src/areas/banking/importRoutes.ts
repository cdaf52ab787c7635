import { readBody } from "../../http/body.js";
import { readFormParts, type FormPart } from "../../http/multipart.js";
import { readSpreadsheet, writeSpreadsheet, xlsxContentType } from "../../http/spreadsheet.js";
import { RequestBodyError, sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { z } from "zod";
import { openLine } from "./seed.js";
import {
  parseStructured,
  structuredFormats,
  type ParsedLine,
  type StructuredFormat,
} from "./statementFormats.js";
import { statementBookOf, type StatementBook } from "./store.js";

const fileField = "import_bank_statements";
const templateColumns = [
  "Date",
  "Description",
  "Counterparty",
  "Counterparty IBAN",
  "Account / IBAN",
  "Amount",
  "Currency",
  "Reference",
];
const templateRows = [
  [
    "2026-11-03",
    "Payment for invoice INV-1001",
    "Acme Retail",
    "NL02ABNA0123456789",
    "NL91INGB0001234567",
    "1210.00",
    "EUR",
    "INV-1001",
  ],
  ["2026-11-04", "Office supplies", "Northwind Supplies", "", "NL91INGB0001234567", "-45.50", "EUR", ""],
];

/** A spreadsheet row as the preview shows it. */
type SheetRow = {
  date: string;
  description: string;
  contraAccountName: string;
  contraAccountNumber: string;
  accountNumber: string;
  amount: string;
  currency: string;
  reference: string;
  debitCredit: "debit" | "credit";
};

/** The last spreadsheet upload of each company, kept for the commit that follows it. */
const pendingUploads = new WeakMap<StatementBook, SheetRow[]>();

const headerKeys: Record<string, keyof SheetRow> = {
  date: "date",
  description: "description",
  counterparty: "contraAccountName",
  "counterparty iban": "contraAccountNumber",
  "account / iban": "accountNumber",
  amount: "amount",
  currency: "currency",
  reference: "reference",
};

async function readSheet(part: FormPart): Promise<SheetRow[]> {
  const sheet = await readSpreadsheet(
    part.data,
    part.filename ?? "",
    "Could not parse the file. Save it as .xlsx or .csv from the template.",
  );
  const columns = new Map<keyof SheetRow, number>();
  sheet.header.forEach((name, column) => {
    const key = headerKeys[name];
    if (key !== undefined) columns.set(key, column);
  });
  if (!columns.has("date") || !columns.has("amount")) {
    throw new RequestBodyError(
      422,
      "The first row must name the template's columns, at least Date and Amount.",
    );
  }
  const rows: SheetRow[] = [];
  for (const { cells } of sheet.rows) {
    const read = (key: keyof SheetRow) => {
      const at = columns.get(key);
      return at === undefined ? "" : (cells[at] ?? "");
    };
    if (read("date") === "" && read("amount") === "") continue;
    const amount = read("amount");
    rows.push({
      date: read("date"),
      description: read("description"),
      contraAccountName: read("contraAccountName"),
      contraAccountNumber: read("contraAccountNumber"),
      accountNumber: read("accountNumber"),
      amount,
      currency: read("currency"),
      reference: read("reference"),
      debitCredit: Number(amount.replace(",", ".")) < 0 ? "debit" : "credit",
    });
  }
  return rows;
}

type NewLine = { date: string; description: string; contraAccountName: string | null; amount: number };

const duplicateKey = (line: { date: string; amount: number; description: string }) =>
  `${line.date}|${line.amount.toFixed(2)}|${line.description}`;

/** Stores the lines that are not already on a statement as one new statement. */
function storeStatement(
  book: StatementBook,
  header: { bankName: string | null; iban: string | null; opening: number | null },
  lines: NewLine[],
) {
  const known = new Set(book.statements.flatMap((statement) => statement.lines.map(duplicateKey)));
  const fresh = lines.filter((line) => {
    const key = duplicateKey(line);
    if (known.has(key)) return false;
    known.add(key);
    return true;
  });
  const skipped = lines.length - fresh.length;
  if (fresh.length === 0) return { imported: 0, skipped, bankStatementIds: [] as number[] };
  const id = book.nextId();
  const dates = fresh.map((line) => line.date).sort();
  book.statements.push({
    id,
    bankName: header.bankName,
    description: null,
    iban: header.iban,
    accountNumber: null,
    dateFrom: dates[0] ?? null,
    date: dates[dates.length - 1] ?? null,
    amountOpening: header.opening,
    lines: fresh.map((line) => openLine({ ...line, id: book.nextId() })),
  });
  return { imported: fresh.length, skipped, bankStatementIds: [id] };
}

const signed = (line: ParsedLine) => (line.debitCredit === "debit" ? -line.amount : line.amount);

async function readStructured(context: RequestContext) {
  const parts = await readFormParts(context.request);
  const file = parts.find((part) => part.name === fileField && part.filename !== null);
  const field = (name: string) => parts.find((part) => part.name === name)?.data.toString("utf8") ?? "";
  if (file === undefined) throw new RequestBodyError(422, "No file selected");
  const chosen = field("format") || "auto";
  const format: StructuredFormat = (structuredFormats as readonly string[]).includes(chosen)
    ? (chosen as StructuredFormat)
    : "auto";
  const parsed = parseStructured(file.data.toString("utf8"), file.filename ?? "", format);
  if (parsed === null) {
    throw new RequestBodyError(422, "Could not parse the file as a bank statement in this format.");
  }
  return { parsed, field };
}

/** The statement import: a spreadsheet from the template, or a structured bank file. */
export const statementImportRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/bank-statements/import/sample",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const format = context.url.searchParams.get("format") === "xlsx" ? "xlsx" : "csv";
      const data = await writeSpreadsheet("Statement", templateColumns, templateRows, format);
      context.response.writeHead(200, {
        "Content-Type": format === "xlsx" ? xlsxContentType : "text/csv",
        "Content-Length": data.length,
        "Content-Disposition": `attachment; filename="bank-statement-template.${format}"`,
      });
      context.response.end(data);
    },
  },
  {
    method: "POST",
    path: "/api/v1/bank-statements/import/upload",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const parts = await readFormParts(context.request);
      const file = parts.find((part) => part.name === fileField && part.filename !== null);
      if (file === undefined) {
        sendError(context.response, 422, "No file selected");
        return;
      }
      const rows = await readSheet(file);
      if (rows.length === 0) {
        sendError(context.response, 422, "The file holds no transactions under its header row.");
        return;
      }
      pendingUploads.set(statementBookOf(context.request), rows);
      sendJson(context.response, 200, { rows });
    },
  },
  {
    method: "POST",
    path: "/api/v1/bank-statements/import/commit",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      await readBody(
        context.request,
        z.object({ autoRegisterPayment: z.unknown(), sendPaymentConfirmation: z.unknown() }).partial(),
        { status: 422, message: "Send the import's choices." },
      );
      const book = statementBookOf(context.request);
      const rows = pendingUploads.get(book);
      if (rows === undefined) {
        sendError(context.response, 422, "Upload the file again before you confirm the import.");
        return;
      }
      pendingUploads.delete(book);
      const lines = rows
        .map((row) => ({
          date: row.date,
          description: row.description,
          contraAccountName: row.contraAccountName || null,
          amount: Number(row.amount.replace(",", ".")),
        }))
        .filter((line) => Number.isFinite(line.amount));
      const iban = rows.find((row) => row.accountNumber !== "")?.accountNumber ?? null;
      const result = storeStatement(book, { bankName: null, iban, opening: null }, lines);
      sendJson(context.response, 200, { ...result, autoPaid: 0 });
    },
  },
  {
    method: "POST",
    path: "/api/v1/bank-statements/structured-import/preview",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const { parsed } = await readStructured(context);
      sendJson(context.response, 200, parsed);
    },
  },
  {
    method: "POST",
    path: "/api/v1/bank-statements/structured-import/commit",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const { parsed } = await readStructured(context);
      const book = statementBookOf(context.request);
      const result = storeStatement(
        book,
        { bankName: parsed.bankName, iban: parsed.ibanNumber, opening: parsed.openingBalance },
        parsed.lines.map((line) => ({
          date: line.date,
          description: line.description,
          contraAccountName: line.contraAccountName,
          amount: signed(line),
        })),
      );
      // Matching lines to open documents comes with reconciliation; until then nothing is paid here.
      sendJson(context.response, 200, { ...result, autoPaid: 0 });
    },
  },
];
