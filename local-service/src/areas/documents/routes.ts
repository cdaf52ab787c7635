import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import type { StoredAddress } from "../accounts/store.js";
import { findAccount } from "../accounts/store.js";
import { contactsOfAccount } from "../contacts/store.js";
import { findRecord } from "../documentSettings/store.js";
import { recordDocumentEvent } from "./activity.js";
import { documentFormConfig, isDocumentType } from "./formConfig.js";
import {
  accountPriceLists,
  currencyRates,
  designs,
  priceLists,
  taxCodes,
  taxRateOf,
  timesheetEntries,
  type PriceList,
  type TimesheetEntry,
} from "./referenceSeed.js";
import type { StoredDocument, StoredLine } from "./seed.js";
import {
  archivedDocument,
  createDraft,
  documentById,
  documentFinalized,
  isGstCompany,
  issue,
  paymentsOf,
  resetDocuments,
  writeDraft,
} from "./store.js";
import { bookedTotals, lineNet } from "./totals.js";
import { findProject, findProjectTask, isRunning, workOf, type ProjectsState } from "../projects/store.js";

/** Hours that can be invoiced: the documents' own and the company's finished hours logged on projects. */
function invoiceableHours(book: ProjectsState): TimesheetEntry[] {
  const logged = book.entries.flatMap((entry) => {
    const project = findProject(entry.projectId, book);
    if (
      entry.customerId === null ||
      project === undefined ||
      !entry.billable ||
      entry.billed ||
      isRunning(entry)
    )
      return [];
    const task = findProjectTask(entry.taskId, book);
    return [
      {
        id: entry.id,
        accountId: entry.customerId,
        date: entry.date,
        description: entry.description ?? task?.name ?? project.projectName,
        hours: (entry.billableMinutes ?? entry.minutes ?? 0) / 60,
        rate: task?.hourlyRate ?? project.projectHourlyRate ?? 0,
        project: project.projectName,
      },
    ];
  });
  return [...timesheetEntries, ...logged];
}

const today = () => new Date().toISOString().slice(0, 10);

const idText = z.union([z.string(), z.number()]).transform(String).nullable();
const lineSchema = z.looseObject({
  id: idText.optional(),
  lineType: z.coerce.number(),
  description: z.string().default(""),
  quantity: z.union([z.string(), z.number()]).transform(String),
  priceUnit: z.union([z.string(), z.number()]).transform(String),
  taxCodeId: idText.default(null),
  discount: z.union([z.string(), z.number()]).transform(String).default("0"),
  discountType: z.string().default("percentage"),
});

/** The editor's whole document; fields beyond those checked here are stored as they came. */
const documentBodySchema = z.looseObject({
  documentNumber: z.string().nullable().default(null),
  dateDocument: z.string().regex(/^\d{4}-\d{2}-\d{2}$/, "Enter the document date."),
  currency: z.string().nullable().default(null),
  accountId: idText.default(null),
  amountSubtotal: z.number().optional(),
  lines: z.array(lineSchema).max(5000),
});

const newDocumentSchema = z.object({
  documentType: z.string().refine(isDocumentType, "Unknown document type."),
});

function documentOr404(context: RequestContext): StoredDocument | null {
  const id = Number(context.params.id);
  const found = archivedDocument(id);
  if (found) {
    sendJson(context.response, 410, {
      message: "This document has been archived.",
      archived: {
        tier: found.tier,
        id: String(found.id),
        documentNumber: found.documentNumber,
        documentDate: found.documentDate,
      },
    });
    return null;
  }
  const document = documentById(id);
  if (!document) {
    sendError(context.response, 404, "We couldn’t find this document.");
    return null;
  }
  return document;
}

function refuseIssued(context: RequestContext, document: StoredDocument): boolean {
  if (document.status !== 2) return false;
  sendError(context.response, 409, "This document is final. Reset it to draft before changing it.");
  return true;
}

function documentAnswer(document: StoredDocument) {
  const account = findAccount(document.accountId);
  return {
    ...document.fields,
    id: String(document.id),
    documentType: document.type,
    status: document.status,
    documentNumber: document.documentNumber,
    dateDocument: document.dateDocument,
    currency: document.currency,
    account: account
      ? { id: String(account.id), name: account.companyName, taxNumber: account.taxNumber }
      : null,
    lines: document.lines.map((line, index) => ({
      ...line,
      id: typeof line.id === "string" ? line.id : `${document.id}-${index + 1}`,
      sortOrder: index,
      taxPercentage: taxRateOf(line.taxCodeId),
      amountTotal: line.lineType === 1 ? lineNet(line).toFixed(2) : "0.00",
    })),
    payments: paymentsOf(document.id).map((payment) => ({
      id: String(payment.id),
      amount: payment.amountPayment,
      createdOn: `${payment.datePayment}T10:00:00`,
      datePayment: payment.datePayment,
      paymentMethod: payment.paymentMethod,
      receiptNumber: null,
      bankStatementId: payment.bankStatementId == null ? null : String(payment.bankStatementId),
      bankStatementLineId: payment.bankStatementLineId == null ? null : String(payment.bankStatementLineId),
    })),
    sourceInvoices: document.sourceInvoiceIds.flatMap((invoiceId) => {
      const invoice = documentById(invoiceId);
      return invoice
        ? [
            {
              invoiceId: String(invoice.id),
              invoiceNumber: invoice.documentNumber,
              invoiceDate: invoice.dateDocument,
            },
          ]
        : [];
    }),
  };
}

const priceListAnswer = (list: PriceList) => ({
  priceListId: list.id,
  priceListName: list.name,
  prices: list.prices,
  discount: list.discount,
  discountType: list.discountType,
  currency: list.currency,
});

/** An account's address as a document takes it over; none when the account keeps none. */
const documentAddress = (address: StoredAddress | null) =>
  address === null
    ? null
    : {
        street: address.street,
        city: address.city,
        postalCode: address.postalCode,
        countryCode: address.countryCode,
        state: address.state,
      };

const query = (context: RequestContext, name: string) => context.url.searchParams.get(name) ?? "";

const get = (path: string, answer: (context: RequestContext) => void): Route => ({
  method: "GET",
  path,
  handler: (context) => {
    if (requireUser(context) !== null) answer(context);
  },
});

/** The document editor's service: configuration, documents, and what documents start from. */
export const documents: RouteModule = {
  name: "documents",
  reset: resetDocuments,
  routes: [
    get("/api/v1/documents/form-config", (context) => {
      const type = query(context, "documentType");
      if (!isDocumentType(type)) return sendError(context.response, 422, "Unknown document type.");
      sendJson(context.response, 200, documentFormConfig(type, isGstCompany(context.request)));
    }),
    get("/api/v1/documents/account-price-list", (context) => {
      const listId = accountPriceLists[Number(query(context, "accountId"))];
      const list = priceLists.find((entry) => entry.id === listId);
      sendJson(context.response, 200, list ? priceListAnswer(list) : { priceListId: null });
    }),
    get("/api/v1/documents/price-list-prices", (context) => {
      const list = priceLists.find((entry) => entry.id === query(context, "priceListId"));
      if (!list) return sendError(context.response, 404, "We couldn’t find this price list.");
      sendJson(context.response, 200, priceListAnswer(list));
    }),
    get("/api/v1/documents/design-settings", (context) => {
      const design = designs.find((entry) => entry.id === query(context, "designId"));
      if (!design) return sendError(context.response, 404, "We couldn’t find this design.");
      sendJson(context.response, 200, { ...design.settings, logo: null, background: null, coverPage: null });
    }),
    get("/api/v1/documents/currency-rate", (context) => {
      const from = query(context, "from");
      const to = query(context, "to");
      sendJson(context.response, 200, { rate: from === to ? 1 : (currencyRates[`${from}:${to}`] ?? null) });
    }),
    get("/api/v1/documents/payment-term-discount-text", (context) => {
      const term = findRecord("paymentTerms", query(context, "paymentTermId"));
      const discountText = typeof term?.discountText === "string" ? term.discountText : null;
      sendJson(context.response, 200, { showDiscountText: discountText !== null, discountText });
    }),
    get("/api/v1/documents/tax-code-legal-text", (context) => {
      const code = taxCodes.find((entry) => entry.id === query(context, "taxCodeId"));
      sendJson(context.response, 200, { legalText: code?.legalText ?? null });
    }),
    get("/api/v1/accounts/:id/document-settings", (context) => {
      const account = findAccount(Number(context.params.id));
      if (!account) return sendError(context.response, 404, "We couldn’t find this account.");
      sendJson(context.response, 200, {
        account: {
          id: String(account.id),
          name: account.companyName,
          accountNumber: account.accountNumber,
          pan: account.pan,
          taxNumber: account.taxNumber,
          isTaxReverseApplicable: false,
        },
        billingAddress: documentAddress(account.billingAddress),
        shippingAddress: documentAddress(account.shippingAddress),
        contacts: contactsOfAccount(account.id).map((contact) => ({
          id: String(contact.id),
          firstName: contact.firstName,
          middleName: contact.middleName,
          lastName: contact.lastName,
          isPrimary: contact.isPrimary,
        })),
        defaults: {
          language: null,
          currencyCode: null,
          paymentMethod: null,
          paymentTermId: null,
          documentTermId: null,
          documentDesignId: null,
          sequenceNumberId: null,
          daysExpiry: null,
        },
        customFields: {},
        taxLegalText: null,
      });
    }),
    get("/api/v1/timesheet-invoice/prefill", (context) => {
      const account = findAccount(Number(query(context, "accountId")));
      const ids = query(context, "timesheetIds").split(",").map(Number);
      const grouping = query(context, "grouping");
      const book = workOf(context);
      if (book === null) return;
      const entries = invoiceableHours(book).filter(
        (entry) => ids.includes(entry.id) && entry.accountId === account?.id,
      );
      if (!account || entries.length === 0) {
        return sendError(context.response, 422, "None of these hours can be invoiced to this customer.");
      }
      const groups = new Map<string, typeof entries>();
      for (const entry of entries) {
        const key = grouping === "project" ? entry.project : String(entry.id);
        groups.set(key, [...(groups.get(key) ?? []), entry]);
      }
      sendJson(context.response, 200, {
        account: { id: String(account.id), name: account.companyName },
        lines: [...groups.entries()].map(([key, group]) => {
          const hours = group.reduce((sum, entry) => sum + entry.hours, 0);
          const amount = group.reduce((sum, entry) => sum + entry.hours * entry.rate, 0);
          return {
            description: grouping === "project" ? key : (group[0]?.description ?? ""),
            productDescription: null,
            quantity: String(hours),
            unitId: "2",
            priceUnit: hours === 0 ? 0 : Math.round((amount / hours) * 10000) / 10000,
            taxCodeId: "21",
            ledgerAccountId: "8100",
            dateProduct: group[0]?.date ?? null,
            timesheetIds: group.map((entry) => entry.id).join(","),
          };
        }),
      });
    }),
    {
      method: "POST",
      path: "/api/v1/documents",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const { documentType } = await readBody(context.request, newDocumentSchema, { status: 422 });
        const draft = createDraft(documentType, today());
        recordDocumentEvent(draft.type, draft.id, "create");
        sendJson(context.response, 201, { id: String(draft.id) });
      },
    },
    get("/api/v1/documents/:id", (context) => {
      const document = documentOr404(context);
      if (document) sendJson(context.response, 200, documentAnswer(document));
    }),
    {
      method: "PUT",
      path: "/api/v1/documents/:id",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const document = documentOr404(context);
        if (!document || refuseIssued(context, document)) return;
        const body = await readBody(context.request, documentBodySchema, { status: 422 });
        const { documentNumber, dateDocument, currency, accountId, amountSubtotal, lines, ...rest } = body;
        if (accountId !== null && !findAccount(Number(accountId))) {
          return sendJson(context.response, 422, {
            message: "This customer or supplier no longer exists.",
            errors: { accountId: "Choose an existing account." },
          });
        }
        const stored = lines.map((line, index) => ({
          ...line,
          id: line.id ?? `${document.id}-${index + 1}`,
        })) as StoredLine[];
        const fields = { ...rest };
        delete fields.documentType;
        writeDraft(document, {
          documentNumber: documentNumber ?? "",
          accountId: accountId === null ? null : Number(accountId),
          currency,
          dateDocument,
          fields,
          lines: stored,
        });
        recordDocumentEvent(document.type, document.id, "edit");
        const warnings: string[] = [];
        const booked = bookedTotals(stored, fields).subtotal;
        if (amountSubtotal !== undefined && Math.abs(amountSubtotal - booked) > 0.005) {
          warnings.push(`subtotal ${booked.toFixed(2)} instead of ${amountSubtotal.toFixed(2)}`);
        }
        sendJson(context.response, 200, {
          ...(document.documentNumber === "" ? {} : { documentNumber: document.documentNumber }),
          ...(warnings.length > 0 ? { totalsWarnings: warnings } : {}),
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/documents/:id/finalize",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const document = documentOr404(context);
        if (!document || refuseIssued(context, document)) return;
        if (!findAccount(document.accountId)) {
          return sendError(context.response, 422, "A customer or supplier is required to save.");
        }
        issue(document);
        documentFinalized(context.request, document);
        recordDocumentEvent(document.type, document.id, "final");
        sendJson(context.response, 200, { id: String(document.id) });
      },
    },
  ],
};
