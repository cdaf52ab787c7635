import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route, RouteModule } from "../../http/types.js";
import { addAccount, findAccount, liveAccounts } from "../accounts/store.js";
import { allDocuments } from "../documents/store.js";
import { signedIn } from "../hr/store.js";
import { mastersFile, vouchersFile, type ExportInvoice } from "./exportFiles.js";
import { partyRole, previewMasters } from "./masters.js";
import { tallyBookOf, resetTally } from "./store.js";
import { readCompanies, readLedgers, TallyXmlError, type TallyLedger } from "./tallyXml.js";

// Tally's answers for a company with many ledgers run to a few megabytes.
const XML_LIMIT = 20 * 1024 * 1024;

const xml = z.string({ error: "Send Tally's answer as `xml`." });
const companiesBody = z.object({ xml });
const ledgersBody = z.object({
  xml,
  company: z.string({ error: "Name the Tally company." }).trim().min(1, "Name the Tally company."),
});

/** Runs `read` over Tally's answer; an answer it cannot read is refused with 422. */
function readingTally<T>(context: RequestContext, read: () => T): T | null {
  try {
    return read();
  } catch (error) {
    if (!(error instanceof TallyXmlError)) throw error;
    sendError(context.response, 422, error.message);
    return null;
  }
}

async function companies(context: RequestContext): Promise<void> {
  const body = await readBody(context.request, companiesBody, { status: 422, limit: XML_LIMIT });
  const names = readingTally(context, () => readCompanies(body.xml));
  if (names === null) return;
  sendJson(context.response, 200, { companies: names, noCompanyOpen: names.length === 0 });
}

async function preview(context: RequestContext): Promise<void> {
  const body = await readBody(context.request, ledgersBody, { status: 422, limit: XML_LIMIT });
  const ledgers = readingTally(context, () => readLedgers(body.xml));
  if (ledgers === null) return;
  sendJson(context.response, 200, previewMasters(body.company, ledgers));
}

const sameName = (a: string, b: string) => a.trim().toLowerCase() === b.trim().toLowerCase();

async function importMasters(context: RequestContext): Promise<void> {
  const body = await readBody(context.request, ledgersBody, { status: 422, limit: XML_LIMIT });
  const ledgers = readingTally(context, () => readLedgers(body.xml));
  if (ledgers === null) return;
  const book = tallyBookOf(context.request);
  const result = { created: 0, updated: 0, skipped: 0, skippedNames: [] as string[] };
  for (const ledger of ledgers) {
    const role = partyRole(ledger);
    if (role === null) continue;
    const key = `${body.company}\u0000${ledger.guid === "" ? ledger.name : ledger.guid}`;
    const fields = partyFields(ledger, role);
    const earlier = book.imported.get(key);
    const existing = earlier === undefined ? undefined : findAccount(earlier);
    if (existing !== undefined && !existing.deleted) {
      Object.assign(existing, fields);
      result.updated += 1;
    } else if (liveAccounts().some((account) => sameName(account.companyName, ledger.name))) {
      result.skipped += 1;
      result.skippedNames.push(ledger.name);
    } else {
      book.imported.set(key, addAccount(fields).id);
      result.created += 1;
    }
  }
  sendJson(context.response, 200, result);
}

function partyFields(ledger: TallyLedger, role: "customer" | "supplier") {
  return {
    companyName: ledger.name,
    isCustomer: role === "customer",
    isSupplier: role === "supplier",
    taxNumber: ledger.gstin === "" ? null : ledger.gstin,
  };
}

function sendXml(context: RequestContext, name: string, text: string): void {
  context.response.writeHead(200, {
    "Content-Type": "application/xml; charset=utf-8",
    "Content-Disposition": `attachment; filename="${name}"`,
  });
  context.response.end(text);
}

function exportMasters(context: RequestContext): void {
  const parties = liveAccounts().flatMap((account) => [
    ...(account.isCustomer
      ? [{ name: account.companyName, role: "customer" as const, gstin: account.taxNumber }]
      : []),
    ...(account.isSupplier
      ? [{ name: account.companyName, role: "supplier" as const, gstin: account.taxNumber }]
      : []),
  ]);
  sendXml(context, "tally-masters.xml", mastersFile(parties));
}

function exportVouchers(context: RequestContext): void {
  const invoices: ExportInvoice[] = allDocuments()
    .filter(
      (document) => document.status === 2 && (document.type === "invoice" || document.type === "purchase"),
    )
    .map((document) => ({
      number: document.documentNumber,
      date: document.dateDocument,
      party: findAccount(document.accountId)?.companyName ?? "",
      kind: document.type === "invoice" ? "sales" : "purchase",
      amount: document.amountTotal,
    }));
  sendXml(context, "tally-vouchers.xml", vouchersFile(invoices));
}

const routes: Route[] = [
  { method: "POST", path: "/api/v1/tally/companies", handler: signedIn(companies) },
  { method: "POST", path: "/api/v1/tally/masters/preview", handler: signedIn(preview) },
  { method: "POST", path: "/api/v1/tally/masters/import", handler: signedIn(importMasters) },
  { method: "GET", path: "/api/v1/tally/export/masters", handler: signedIn(exportMasters) },
  { method: "GET", path: "/api/v1/tally/export/vouchers", handler: signedIn(exportVouchers) },
];

/** TallyPrime: its answers read into companies, a preview and an import of parties; the two export files. */
export const tally: RouteModule = { name: "tally", reset: resetTally, routes };
