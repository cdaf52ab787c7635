import { fieldsBody, readBody } from "../../http/body.js";
import { readFormFile } from "../../http/formFile.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { countries, industryChoices } from "../auth/store.js";
import { previewPdf } from "../documents/store.js";
import type { Company } from "../users/store.js";
import { companySession, adminSession } from "../users/store.js";

const LOGO_LIMIT = 2 * 1024 * 1024;
const logoTypes = ["image/png", "image/jpeg", "image/gif", "image/webp", "image/svg+xml"];

type Logo = { type: string; bytes: Buffer };

const information = new Map<number, Record<string, unknown>>();
const logos = new Map<number, Logo>();

export function informationOf(company: Company): Record<string, unknown> {
  let values = information.get(company.id);
  if (!values) {
    values = {
      name: company.name,
      taxNumber: null,
      cocNumber: null,
      identification: null,
      taxNumberEu: null,
      email: null,
      website: null,
      legalForm: null,
      industry: null,
      phoneMobile: null,
      phoneOffice: null,
      fax: null,
      numberOfEmployees: null,
      billingStreet: null,
      billingPostOfficeBox: null,
      billingPostalCode: null,
      billingCity: null,
      billingState: null,
      billingCountryCode: company.countryCode,
      billingIsCountryShown: false,
      billingLocale: null,
      shippingStreet: null,
      shippingPostOfficeBox: null,
      shippingPostalCode: null,
      shippingCity: null,
      shippingState: null,
      shippingCountryCode: null,
      shippingIsCountryShown: false,
      shippingLocale: null,
      shippingIsSameAsBilling: true,
      bankName: null,
      bankAccountName: null,
      bankAccountNumber: null,
      routingNumber: null,
      bicCode: null,
    };
    information.set(company.id, values);
  }
  return values;
}

const logoUrl = (companyId: number) => `/api/v1/company-logo/${companyId}`;

/** The invoices the provider sent each company; amounts as the provider's books hold them. */
const providerInvoices = [
  {
    id: 501,
    documentNumber: "KP-2026-0042",
    dateDocument: "2026-01-31",
    accountName: "Demo Trading Ltd",
    amountSubtotal: 1234567.5,
    amountTotal: "1493826.68",
    currency: "EUR",
    status: 3,
    decimalSeparator: ",",
    thousandSeparator: ".",
  },
  {
    id: 502,
    documentNumber: "KP-2026-0077",
    dateDocument: "2026-02-28",
    accountName: "Demo Trading Ltd",
    amountSubtotal: 49,
    amountTotal: 59.29,
    currency: "EUR",
    status: 4,
    decimalSeparator: ".",
    thousandSeparator: ",",
  },
];

/** The company's master data and logo and the provider's invoices. */
export const companyInformation: RouteModule = {
  name: "company-information",
  reset: () => {
    information.clear();
    logos.clear();
  },
  routes: [
    {
      method: "GET",
      path: "/api/v1/company-information",
      handler: (context) => {
        const session = companySession(context);
        if (!session) return;
        sendJson(context.response, 200, {
          values: informationOf(session.company),
          options: { countries, industry: industryChoices },
          accountNumber: `C-${String(session.company.id).padStart(6, "0")}`,
          companyLogoUrl: logos.has(session.company.id) ? logoUrl(session.company.id) : null,
        });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/company-information",
      handler: async (context) => {
        const session = adminSession(context);
        if (!session) return;
        const body = await readBody(context.request, fieldsBody);
        const name = typeof body.name === "string" ? body.name.trim() : "";
        if ("name" in body && name === "") {
          sendJson(context.response, 422, { errors: { name: "Enter the company's name." } });
          return;
        }
        const values = { ...informationOf(session.company), ...body };
        information.set(session.company.id, values);
        if (name !== "") session.company.name = name;
        sendJson(context.response, 200, { values });
      },
    },
    {
      method: "POST",
      path: "/api/v1/company-logo-upload",
      handler: async (context) => {
        const session = adminSession(context);
        if (!session) return;
        const file = await readFormFile(context.request, "file", LOGO_LIMIT);
        if (!file || !logoTypes.includes(file.type)) {
          sendJson(context.response, 422, { error: "Upload a PNG, JPEG, GIF, WebP or SVG image." });
          return;
        }
        logos.set(session.company.id, { type: file.type, bytes: file.bytes });
        sendJson(context.response, 200, { url: `${logoUrl(session.company.id)}?v=${Date.now()}` });
      },
    },
    {
      // Public like a printed logo; an uploaded SVG runs no script, the answer sandboxes it.
      method: "GET",
      path: "/api/v1/company-logo/:companyId",
      handler: (context) => {
        const logo = logos.get(Number(context.params.companyId));
        if (!logo) return sendError(context.response, 404, "No logo.");
        context.response.writeHead(200, {
          "Content-Type": logo.type,
          "Content-Length": logo.bytes.length,
          "Content-Security-Policy": "default-src 'none'; style-src 'unsafe-inline'; sandbox",
          "X-Content-Type-Options": "nosniff",
        });
        context.response.end(logo.bytes);
      },
    },
    {
      method: "GET",
      path: "/api/v1/company-invoices",
      handler: (context) => {
        if (companySession(context)) sendJson(context.response, 200, { invoices: providerInvoices });
      },
    },
    {
      method: "GET",
      path: "/company-invoice/:id/print",
      handler: async (context) => {
        if (!companySession(context)) return;
        const invoice = providerInvoices.find((candidate) => candidate.id === Number(context.params.id));
        if (!invoice) return sendError(context.response, 404, "We couldn’t find this invoice.");
        const bytes = await previewPdf("invoice", {
          documentNumber: invoice.documentNumber,
          dateDocument: invoice.dateDocument,
          currency: invoice.currency,
          lines: [],
        });
        context.response.writeHead(200, {
          "Content-Type": "application/pdf",
          "Content-Length": bytes.length,
          "Content-Disposition": `attachment; filename="${invoice.documentNumber}.pdf"`,
        });
        context.response.end(Buffer.from(bytes));
      },
    },
  ],
};
