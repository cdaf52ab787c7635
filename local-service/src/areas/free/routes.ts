import type { ServerResponse } from "node:http";
import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { designPicture, freeOptions } from "./designs.js";
import { renderDocumentPdf } from "./documentPdf.js";
import { freeDocumentSchema, freeDocumentTypes, type FreeDocument } from "./freeDocument.js";
import { renderPreviewHtml } from "./previewHtml.js";
import { loanSchedule, readTypedNumber } from "./loanSchedule.js";
import { hsnCodes, hsnRates, referenceRates } from "./seed.js";

const fail = (response: ServerResponse, status: number, error: string) =>
  sendJson(response, status, { error });

let codeListImported = true;

// A 2 MiB logo grows by a third as a data URL; the rest of a document is small.
const documentLimit = 4 * 1024 * 1024;

/** The document of a preview or PDF call; null after answering an unknown type. */
async function readDocument({ request, response, params }: RequestContext): Promise<FreeDocument | null> {
  if (!Object.hasOwn(freeDocumentTypes, params.type ?? "")) {
    fail(response, 404, "There is no free generator for that document type.");
    return null;
  }
  return readBody(request, freeDocumentSchema, { limit: documentLimit, answer: "error" });
}

const loanCurrencies = ["USD", "EUR", "GBP", "CAD", "AUD", "INR"];

/** A number typed by the user, as a number or as text with grouping. */
const typedNumber = (error: string) =>
  z.unknown().optional().transform(readTypedNumber).pipe(z.number({ error }));
const PRINCIPAL = "Type the amount borrowed as a number above 0.";
const RATE = "Type an interest rate between 0 and 100.";
const TERM = "Type a term of 1 to 600 months.";

const loanBody = z.object({
  principal: typedNumber(PRINCIPAL).pipe(z.number().gt(0, { error: PRINCIPAL })),
  annualInterestRatePercent: typedNumber(RATE).pipe(
    z.number().min(0, { error: RATE }).max(100, { error: RATE }),
  ),
  termMonths: typedNumber(TERM).pipe(
    z.number().int({ error: TERM }).min(1, { error: TERM }).max(600, { error: TERM }),
  ),
  method: z.enum(["equal_principal", "equal_installment"], { error: "Choose how the loan is repaid." }),
  currency: z
    .unknown()
    .optional()
    .transform((value) => (typeof value === "string" && loanCurrencies.includes(value) ? value : "USD")),
});
const codeListControlBody = z.object({ imported: z.boolean().optional() });

/**
 * The free tools' answers, no sign-in: the generators' designs, previews and PDFs, reference
 * rates, GST codes and loan schedules.
 */
export const freeTools: RouteModule = {
  name: "freeTools",
  reset: () => {
    codeListImported = true;
  },
  routes: [
    {
      method: "GET",
      path: "/api/v1/free/options",
      handler: ({ response }) => sendJson(response, 200, freeOptions()),
    },
    {
      method: "POST",
      path: "/api/v1/free/:type/preview-html",
      handler: async (context) => {
        const document = await readDocument(context);
        if (document === null) return;
        const html = renderPreviewHtml(context.params.type ?? "", document);
        context.response.writeHead(200, {
          "Content-Type": "text/html; charset=utf-8",
          "Content-Length": Buffer.byteLength(html),
          "Cache-Control": "no-store",
        });
        context.response.end(html);
      },
    },
    {
      method: "POST",
      path: "/api/v1/free/:type/pdf",
      handler: async (context) => {
        const document = await readDocument(context);
        if (document === null) return;
        const type = context.params.type ?? "";
        const pdf = await renderDocumentPdf(type, document);
        const name = (document.documentNumber.trim() || type).replace(/[^\w.-]+/g, "_");
        context.response.writeHead(200, {
          "Content-Type": "application/pdf",
          "Content-Length": pdf.byteLength,
          "Content-Disposition": `attachment; filename="${name}.pdf"`,
          "Cache-Control": "no-store",
        });
        context.response.end(Buffer.from(pdf));
      },
    },
    {
      method: "GET",
      path: "/images/free/:kind/:file",
      handler: ({ params, response }) => {
        const picture = designPicture(params.kind ?? "", (params.file ?? "").replace(/\.svg$/, ""));
        if (picture === null) return fail(response, 404, "There is no such picture.");
        response.writeHead(200, {
          "Content-Type": "image/svg+xml",
          "Content-Length": Buffer.byteLength(picture),
          "Cache-Control": "public, max-age=3600",
        });
        response.end(picture);
      },
    },
    {
      method: "GET",
      path: "/api/v1/free/currency-rate",
      handler: ({ url, response }) => {
        const from = (url.searchParams.get("from") ?? "").toUpperCase();
        const to = (url.searchParams.get("to") ?? "").toUpperCase();
        const amount = readTypedNumber(url.searchParams.get("amount") ?? "0");
        const perEuro = referenceRates.perEuro;
        const fromRate = perEuro[from];
        const toRate = perEuro[to];
        if (fromRate === undefined || toRate === undefined)
          return fail(response, 400, "We have no reference rate for that currency.");
        if (amount === null) return fail(response, 400, "Type the amount as a number.");
        const rate = Math.round((toRate / fromRate) * 1e6) / 1e6;
        sendJson(response, 200, {
          from,
          to,
          rate,
          converted: Math.round(amount * rate * 100) / 100,
          date: referenceRates.date,
          source: referenceRates.source,
          currencies: Object.keys(perEuro).sort(),
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/free/hsn-codes",
      handler: ({ url, response }) => {
        const query = (url.searchParams.get("q") ?? "").trim().toLowerCase();
        if (!codeListImported) return sendJson(response, 200, { codes: [], imported: false });
        const codes =
          query === ""
            ? []
            : hsnCodes.filter(
                (entry) => entry.code.startsWith(query) || entry.description.toLowerCase().includes(query),
              );
        sendJson(response, 200, { codes, imported: true });
      },
    },
    {
      method: "GET",
      path: "/api/v1/free/hsn-rate",
      handler: ({ url, response }) => {
        const code = (url.searchParams.get("code") ?? "").trim();
        const empty = {
          rate: null,
          options: [],
          inherited: false,
          matchedPrefix: null,
          matchedDigits: null,
          matchedDescription: null,
        };
        if (!codeListImported) return sendJson(response, 200, { imported: false, found: false, ...empty });
        let prefix = code;
        while (prefix.length > 0 && hsnRates[prefix] === undefined) prefix = prefix.slice(0, -1);
        const options = hsnRates[prefix];
        if (code === "" || options === undefined)
          return sendJson(response, 200, { imported: true, found: false, ...empty });
        const inherited = prefix !== code;
        sendJson(response, 200, {
          imported: true,
          found: true,
          rate: options.length === 1 ? options[0]?.rate : null,
          options,
          inherited,
          matchedPrefix: inherited ? prefix : null,
          matchedDigits: inherited ? prefix.length : null,
          matchedDescription: inherited
            ? (hsnCodes.find((entry) => entry.code === prefix)?.description ?? null)
            : null,
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/free/loan-schedule",
      handler: async ({ request, response }) => {
        const loan = await readBody(request, loanBody, { limit: 16 * 1024, answer: "error" });
        sendJson(
          response,
          200,
          loanSchedule(
            loan.principal,
            loan.annualInterestRatePercent,
            loan.termMonths,
            loan.method,
            loan.currency,
          ),
        );
      },
    },
    {
      method: "POST",
      path: "/__test/free-code-list",
      handler: async ({ request, response }) => {
        const { imported } = await readBody(request, codeListControlBody);
        codeListImported = imported !== false;
        sendJson(response, 200, { imported: codeListImported });
      },
    },
  ],
};
