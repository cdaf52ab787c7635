import { reportSectionRoutes } from "./reportSections.js";
import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import type { RequestContext, Route, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { stateTaxRates } from "../auth/store.js";
import {
  codeTypes,
  componentsOf,
  languages,
  regimeCountries,
  reportSectionOptions,
  transactionTypes,
  typeCodes,
  type StoredLedgerAccount,
  type StoredTaxCode,
} from "./seed.js";
import { bookOf, changed, dayBefore, resetLedger, today, type LedgerBook } from "./store.js";

type Errors = Record<string, string>;

const accountShape: ListShape = {
  fields: {
    code: "text",
    codeAlias: "text",
    description: "text",
    balanceSide: "text",
    balanceType: "text",
    ledgerAccountScheme: "text",
    taxCode: "text",
    codeReference: "text",
    createdOn: "date",
  },
  searchable: ["code", "description", "codeAlias"],
  defaultSort: "code",
};

const taxCodeShape: ListShape = {
  fields: {
    taxCode: "text",
    description: "text",
    taxCountryCodePercentage: "number",
    taxCountryCode: "text",
    taxTransactionType: "text",
    taxCodeType: "text",
    createdOn: "date",
  },
  searchable: ["taxCode", "description", "taxCountryCode"],
  defaultSort: "taxCode",
};

const nullableText = z
  .string()
  .nullish()
  .transform((value) => (value === undefined || value === null || value.trim() === "" ? null : value.trim()));

const accountBody = z.object({
  code: nullableText,
  description: nullableText,
  codeAlias: nullableText,
  codeReference: nullableText,
  codeReferenceDescription: nullableText,
  balanceSide: z.enum(["D", "C"]).catch("D"),
  balanceType: z.enum(["P", "B"]).catch("P"),
  ledgerAccountScheme: nullableText.transform((value) => value ?? "default"),
  taxCode: nullableText,
  typeCode: z.number().int().nullish(),
  remark: nullableText,
  excludeTaxListing: z.boolean().catch(false),
  isBlocked: z.boolean().catch(false),
  isDefault: z.boolean().catch(false),
});

const taxCodeBody = z.object({
  taxCode: nullableText,
  description: nullableText,
  taxCountryCode: nullableText,
  taxCodeType: nullableText,
  taxTransactionType: nullableText,
  isDefault: z.boolean().catch(false),
  isPreferred: z.boolean().catch(false),
  isBlocked: z.boolean().catch(false),
});

const rate = z.number().finite().min(0).max(100);
const isoDate = z.string().regex(/^\d{4}-\d{2}-\d{2}$/);
const componentsBody = z.object({ components: z.array(z.object({ id: z.number(), rate })) });
const rateChangeBody = z.object({ effectiveDate: isoDate, rates: z.record(z.string(), rate) });
const legalTextsBody = z.object({
  legalTexts: z.array(
    z.object({
      id: z.union([z.number(), z.string()]).nullish(),
      isDefault: z.boolean().catch(false),
      languageCode: z.string(),
      legalText: z.string(),
    }),
  ),
});
const reportSectionsBody = z.object({
  reportSections: z.array(
    z.object({ id: z.union([z.number(), z.string()]).nullish(), taxReportSectionId: z.string() }),
  ),
});

/** A body the schema refuses is answered 422 with one text for all. */
const unreadable = { status: 422, message: "The request could not be read." };

function refuse(context: RequestContext, errors: Errors): void {
  sendJson(context.response, 422, { message: Object.values(errors)[0] ?? "Check the fields.", errors });
}

const hasOption = (options: Array<{ value: string }>, value: string | null) =>
  value === null || options.some((option) => option.value === value);

const taxCodeOptions = (book: LedgerBook) =>
  book.taxCodes.map((code) => ({
    value: code.taxCode,
    label: code.description ? `${code.taxCode} ${code.description}` : code.taxCode,
  }));

// ---- ledger accounts ----

function accountErrors(book: LedgerBook, body: z.output<typeof accountBody>, id: number | null): Errors {
  const errors: Errors = {};
  if (body.code === null) errors.code = "Enter the account code.";
  else if (book.accounts.some((account) => account.code === body.code && account.id !== id))
    errors.code = "Another ledger account already has this code.";
  if (body.typeCode === null || body.typeCode === undefined) errors.typeCode = "Choose the account type.";
  else if (!hasOption(typeCodes, String(body.typeCode))) errors.typeCode = "Choose a type from the list.";
  if (!hasOption(taxCodeOptions(book), body.taxCode)) errors.taxCode = "Choose a tax code from the list.";
  return errors;
}

function accountOr404(context: RequestContext, book: LedgerBook): StoredLedgerAccount | undefined {
  const account = book.accounts.find((candidate) => String(candidate.id) === context.params.id);
  if (account === undefined) sendError(context.response, 404, "This ledger account no longer exists.");
  return account;
}

const accountRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/ledger-accounts/form-options",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const book = bookOf(context.request);
      sendJson(context.response, 200, {
        ledgerAccounts: book.accounts
          .filter((account) => !account.isBlocked)
          .map((account) => ({
            id: account.id,
            label: account.description ? `${account.code} ${account.description}` : account.code,
            code: account.code,
            description: account.description,
          })),
        typeCodes,
        taxCodes: taxCodeOptions(book),
      });
    },
  },
  {
    method: "GET",
    path: "/api/v1/ledger-accounts",
    handler: (context) => {
      if (requireUser(context) === null) return;
      sendJson(
        context.response,
        200,
        scopedList(context, bookOf(context.request).accounts, accountShape, ["code", "description"]),
      );
    },
  },
  {
    method: "GET",
    path: "/api/v1/ledger-accounts/:id",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const book = bookOf(context.request);
      const account = accountOr404(context, book);
      if (account) sendJson(context.response, 200, { account, typeCodes, taxCodes: taxCodeOptions(book) });
    },
  },
  {
    method: "POST",
    path: "/api/v1/ledger-accounts",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const book = bookOf(context.request);
      const body = await readBody(context.request, accountBody, unreadable);
      const errors = accountErrors(book, body, null);
      if (Object.keys(errors).length > 0) return refuse(context, errors);
      const account: StoredLedgerAccount = {
        ...body,
        code: body.code ?? "",
        typeCode: body.typeCode ?? null,
        id: book.nextId(),
        createdOn: today(),
      };
      book.accounts.push(account);
      changed("ledgerAccounts");
      sendJson(context.response, 201, account);
    },
  },
  {
    method: "PUT",
    path: "/api/v1/ledger-accounts/:id",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const book = bookOf(context.request);
      const account = accountOr404(context, book);
      if (account === undefined) return;
      const body = await readBody(context.request, accountBody, unreadable);
      const errors = accountErrors(book, body, account.id);
      if (Object.keys(errors).length > 0) return refuse(context, errors);
      Object.assign(account, body, { code: body.code ?? account.code, typeCode: body.typeCode ?? null });
      changed("ledgerAccounts");
      sendJson(context.response, 200, account);
    },
  },
  {
    method: "DELETE",
    path: "/api/v1/ledger-accounts/:id",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const book = bookOf(context.request);
      const account = accountOr404(context, book);
      if (account === undefined) return;
      book.accounts = book.accounts.filter((candidate) => candidate !== account);
      changed("ledgerAccounts");
      sendJson(context.response, 200, { message: "Ledger account deleted successfully" });
    },
  },
];

/**
 * A list answer; the combined scope `codeName` searches the code and the name, each other
 * scope its own field.
 */
function scopedList<Row extends { id: number }>(
  context: RequestContext,
  rows: Row[],
  shape: ListShape,
  codeName: string[],
) {
  const url = new URL(context.url.href);
  const scope = url.searchParams.get("searchField");
  if (scope !== null) {
    const fields = scope
      .split(",")
      .flatMap((field) => (field.trim() === "codeName" ? codeName : [field.trim()]));
    url.searchParams.set("searchField", [...new Set(fields)].join(","));
  }
  return answerList(rows as unknown as Array<Record<string, unknown>>, readListQuery(url, shape), shape);
}

// ---- tax codes ----

function codeOr404(context: RequestContext, book: LedgerBook): StoredTaxCode | undefined {
  const code = book.taxCodes.find((candidate) => String(candidate.id) === context.params.id);
  if (code === undefined) sendError(context.response, 404, "This tax code no longer exists.");
  return code;
}

const currentRate = (code: StoredTaxCode) =>
  code.components.length === 0
    ? null
    : code.components.filter((part) => part.era === "current").reduce((sum, part) => sum + part.rate, 0);

function taxCodeRow(code: StoredTaxCode) {
  const {
    components: _components,
    legalTexts: _texts,
    reportSections: _sections,
    simple: _simple,
    ...row
  } = code;
  return { ...row, taxCountryCodePercentage: currentRate(code) };
}

function taxCodeChoices(book: LedgerBook) {
  return {
    codeTypes,
    transactionTypes,
    countries: regimeCountries[book.regime].countries,
    companyCountry: book.companyCountry,
  };
}

function taxCodeErrors(book: LedgerBook, body: z.output<typeof taxCodeBody>, id: number | null): Errors {
  const errors: Errors = {};
  if (body.taxCode === null) errors.taxCode = "Enter the code.";
  else if (book.taxCodes.some((code) => code.taxCode === body.taxCode && code.id !== id))
    errors.taxCode = "Another tax code already uses this code.";
  if (body.taxTransactionType === null) errors.taxTransactionType = "Choose the transaction type.";
  else if (!hasOption(transactionTypes, body.taxTransactionType))
    errors.taxTransactionType = "Choose a transaction type from the list.";
  if (!hasOption(codeTypes, body.taxCodeType)) errors.taxCodeType = "Choose a code type from the list.";
  if (!hasOption(regimeCountries[book.regime].countries, body.taxCountryCode))
    errors.taxCountryCode = "Choose a country from the list.";
  return errors;
}

/** The components as the rates panel shows them: future and retired ones settle by today's date. */
function settle(code: StoredTaxCode): void {
  const now = today();
  for (const part of code.components) {
    if (part.era === "future" && part.dateStart !== null && part.dateStart <= now) part.era = "current";
    if (part.era === "current" && part.dateEnd !== null && part.dateEnd < now) part.era = "retired";
  }
}

/** Each current part keeps its rate through the day before; the new rate starts on the effective date. */
function scheduleRateChange(
  book: LedgerBook,
  code: StoredTaxCode,
  effectiveDate: string,
  rates: Record<string, number>,
) {
  const added = code.components
    .filter((part) => part.era === "current" && rates[String(part.id)] !== undefined)
    .map((part) => {
      part.dateEnd = dayBefore(effectiveDate);
      return {
        ...part,
        id: book.nextId(),
        rate: rates[String(part.id)] ?? part.rate,
        era: "future" as const,
        dateStart: effectiveDate,
        dateEnd: null,
      };
    });
  code.components.push(...added);
  settle(code);
}

/** The state's (or province's) sales and purchase codes at its statutory base rate. */
function addStateCodes(book: LedgerBook, state: string): StoredTaxCode[] {
  const baseRate = stateTaxRates[book.companyCountry]?.[state] ?? 0;
  const prefix = state
    .split(/\s+/)
    .map((word) => word[0] ?? "")
    .join("")
    .toUpperCase();
  const codes = (["S", "P"] as const).map((transaction): StoredTaxCode => ({
    id: book.nextId(),
    taxCode: `${prefix}-${transaction}`,
    description: `${state} ${transaction === "S" ? "sales" : "purchase"} tax`,
    taxCountryCode: book.companyCountry,
    taxCodeType: "standard",
    taxTransactionType: transaction,
    isDefault: false,
    isPreferred: false,
    isBlocked: false,
    createdOn: today(),
    simple: true,
    components: componentsOf(baseRate, book.nextId),
    legalTexts: [],
    reportSections: [],
  }));
  book.taxCodes.push(...codes);
  return codes;
}

const taxCodeRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/tax-codes/form-options",
    handler: (context) => {
      if (requireUser(context) !== null)
        sendJson(context.response, 200, taxCodeChoices(bookOf(context.request)));
    },
  },
  {
    method: "POST",
    path: "/api/v1/tax-codes/add-state",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const book = bookOf(context.request);
      const body = await readBody(context.request, z.object({ state: z.string().trim().min(1) }), unreadable);
      const offered = book.regime === "sales_us" ? Object.keys(stateTaxRates[book.companyCountry] ?? {}) : [];
      if (!offered.includes(body.state)) return refuse(context, { state: "Choose a state from the list." });
      const existing = new Set(book.taxCodes.map((code) => code.description));
      if (existing.has(`${body.state} sales tax`))
        return refuse(context, { state: `${body.state} already has its tax codes.` });
      const codes = addStateCodes(book, body.state);
      changed("taxCodes");
      sendJson(context.response, 201, { taxCodes: codes.map(taxCodeRow) });
    },
  },
  {
    method: "GET",
    path: "/api/v1/tax-codes",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const rows = bookOf(context.request).taxCodes.map(taxCodeRow);
      sendJson(context.response, 200, scopedList(context, rows, taxCodeShape, ["taxCode", "description"]));
    },
  },
  {
    method: "GET",
    path: "/api/v1/tax-codes/:id",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const book = bookOf(context.request);
      const code = codeOr404(context, book);
      if (code) sendJson(context.response, 200, { taxCode: taxCodeRow(code), ...taxCodeChoices(book) });
    },
  },
  {
    method: "POST",
    path: "/api/v1/tax-codes",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const book = bookOf(context.request);
      const body = await readBody(context.request, taxCodeBody, unreadable);
      const errors = taxCodeErrors(book, body, null);
      if (Object.keys(errors).length > 0) return refuse(context, errors);
      const code: StoredTaxCode = {
        ...body,
        taxCode: body.taxCode ?? "",
        taxTransactionType: body.taxTransactionType as StoredTaxCode["taxTransactionType"],
        id: book.nextId(),
        createdOn: today(),
        simple: true,
        components: componentsOf(0, book.nextId),
        legalTexts: [],
        reportSections: [],
      };
      book.taxCodes.push(code);
      changed("taxCodes");
      sendJson(context.response, 201, taxCodeRow(code));
    },
  },
  {
    method: "PUT",
    path: "/api/v1/tax-codes/:id",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const book = bookOf(context.request);
      const code = codeOr404(context, book);
      if (code === undefined) return;
      const body = await readBody(context.request, taxCodeBody, unreadable);
      const errors = taxCodeErrors(book, body, code.id);
      if (Object.keys(errors).length > 0) return refuse(context, errors);
      Object.assign(code, body, {
        taxCode: body.taxCode ?? code.taxCode,
        taxTransactionType: body.taxTransactionType as StoredTaxCode["taxTransactionType"],
      });
      changed("taxCodes");
      sendJson(context.response, 200, taxCodeRow(code));
    },
  },
  {
    method: "DELETE",
    path: "/api/v1/tax-codes/:id",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const book = bookOf(context.request);
      const code = codeOr404(context, book);
      if (code === undefined) return;
      book.taxCodes = book.taxCodes.filter((candidate) => candidate !== code);
      changed("taxCodes");
      sendJson(context.response, 200, { message: "Tax code deleted." });
    },
  },
  {
    method: "GET",
    path: "/api/v1/tax-codes/:id/components",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const code = codeOr404(context, bookOf(context.request));
      if (code === undefined) return;
      settle(code);
      sendJson(context.response, 200, { components: code.components, simple: code.simple });
    },
  },
  {
    method: "PUT",
    path: "/api/v1/tax-codes/:id/components",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const code = codeOr404(context, bookOf(context.request));
      if (code === undefined) return;
      const body = await readBody(context.request, componentsBody, unreadable);
      const unknown = body.components.find((sent) => !code.components.some((part) => part.id === sent.id));
      if (unknown !== undefined)
        return refuse(context, { components: "A rate belongs to another tax code." });
      for (const sent of body.components) {
        const part = code.components.find((candidate) => candidate.id === sent.id);
        if (part) part.rate = sent.rate;
      }
      changed("taxCodes");
      sendJson(context.response, 200, { components: code.components, simple: code.simple });
    },
  },
  {
    method: "POST",
    path: "/api/v1/tax-codes/:id/rate-change",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const book = bookOf(context.request);
      const code = codeOr404(context, book);
      if (code === undefined) return;
      const body = await readBody(context.request, rateChangeBody, unreadable);
      if (body.effectiveDate < today())
        return refuse(context, { effectiveDate: "A rate change cannot start in the past." });
      scheduleRateChange(book, code, body.effectiveDate, body.rates);
      changed("taxCodes");
      sendJson(context.response, 200, { components: code.components, simple: code.simple });
    },
  },
  {
    method: "GET",
    path: "/api/v1/tax-codes/:id/legal-texts",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const code = codeOr404(context, bookOf(context.request));
      if (code) sendJson(context.response, 200, { legalTexts: code.legalTexts, languages });
    },
  },
  {
    method: "PUT",
    path: "/api/v1/tax-codes/:id/legal-texts",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const book = bookOf(context.request);
      const code = codeOr404(context, book);
      if (code === undefined) return;
      const body = await readBody(context.request, legalTextsBody, unreadable);
      if (body.legalTexts.some((row) => !hasOption(languages, row.languageCode)))
        return refuse(context, { languageCode: "Choose a language for every legal text." });
      code.legalTexts = body.legalTexts.map((row) => ({
        id: typeof row.id === "number" ? row.id : book.nextId(),
        isDefault: row.isDefault,
        languageCode: row.languageCode,
        legalText: row.legalText,
      }));
      sendJson(context.response, 200, { legalTexts: code.legalTexts, languages });
    },
  },
  {
    method: "GET",
    path: "/api/v1/tax-codes/:id/report-sections",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const book = bookOf(context.request);
      const code = codeOr404(context, book);
      if (code)
        sendJson(context.response, 200, {
          reportSections: code.reportSections,
          sections: reportSectionOptions(book.reportSections),
        });
    },
  },
  {
    method: "PUT",
    path: "/api/v1/tax-codes/:id/report-sections",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const book = bookOf(context.request);
      const code = codeOr404(context, book);
      if (code === undefined) return;
      const body = await readBody(context.request, reportSectionsBody, unreadable);
      if (
        body.reportSections.some(
          (row) => !hasOption(reportSectionOptions(book.reportSections), row.taxReportSectionId),
        )
      )
        return refuse(context, { taxReportSectionId: "Choose a report section for every row." });
      code.reportSections = body.reportSections.map((row) => ({
        id: typeof row.id === "number" ? row.id : book.nextId(),
        taxReportSectionId: row.taxReportSectionId,
      }));
      sendJson(context.response, 200, {
        reportSections: code.reportSections,
        sections: reportSectionOptions(book.reportSections),
      });
    },
  },
];

/** The company's chart of accounts and tax codes with their rates, legal texts and report sections. */
export const ledger: RouteModule = {
  name: "ledger",
  reset: resetLedger,
  routes: [...accountRoutes, ...taxCodeRoutes, ...reportSectionRoutes],
};
