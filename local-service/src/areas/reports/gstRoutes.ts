import { readBody } from "../../http/body.js";
import { readFormFile } from "../../http/formFile.js";
import { sendError, sendJson } from "../../http/respond.js";
import { xlsxContentType } from "../../http/spreadsheet.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { isGstCompany } from "../documents/store.js";
import {
  gstr1PortalJson,
  gstr1Report,
  gstr1Sheets,
  gstr3bPortalJson,
  gstr3bReport,
  gstr3bSheets,
  workbookOf,
  type WorkbookSheet,
} from "./gstReturns.js";
import { checkGstr2b, draftBody, draftForEntry, resetGstr2b } from "./gstr2b.js";
import { periodOf, type Period } from "./period.js";

const MAX_GSTR2B_BYTES = 5 * 1024 * 1024;

/** Signed in and working in a company under India's GST; otherwise answered here. */
function gstCompany(context: RequestContext): number | null {
  if (requireUser(context) === null) return null;
  if (!isGstCompany(context.request)) {
    sendError(context.response, 403, "GST returns are kept only for companies registered under India's GST.");
    return null;
  }
  return Number(context.request.headers["x-company-id"]);
}

function sendFile(context: RequestContext, data: Buffer, type: string, name: string): void {
  context.response.writeHead(200, {
    "Content-Type": type,
    "Content-Length": data.length,
    "Content-Disposition": `attachment; filename="${name}"`,
    "Cache-Control": "no-store",
  });
  context.response.end(data);
}

/** A return as JSON for the page, or as the portal's JSON or a workbook with `format`. */
async function sendReturn<Report>(
  context: RequestContext,
  stem: string,
  build: (period: Period) => Report,
  portal: (report: Report, period: Period) => unknown,
  sheets: (report: Report) => WorkbookSheet[],
): Promise<void> {
  if (gstCompany(context) === null) return;
  const period = periodOf(context.url.searchParams);
  const report = build(period);
  const format = context.url.searchParams.get("format");
  if (format === null || format === "") return sendJson(context.response, 200, report);
  if (format === "json") {
    const data = Buffer.from(JSON.stringify(portal(report, period), null, 2));
    return sendFile(context, data, "application/json; charset=utf-8", `${stem}.json`);
  }
  if (format === "xlsx")
    return sendFile(context, await workbookOf(sheets(report)), xlsxContentType, `${stem}.xlsx`);
  sendError(context.response, 400, "Choose json or xlsx as the format.");
}

async function readCheckedFile(context: RequestContext, company: number) {
  const file = await readFormFile(context.request, "file", MAX_GSTR2B_BYTES);
  if (file === null) {
    sendError(context.response, 422, "Choose the GSTR-2B JSON file downloaded from the GST portal.");
    return null;
  }
  let json: unknown;
  try {
    json = JSON.parse(file.bytes.toString("utf8"));
  } catch {
    json = null;
  }
  const result = checkGstr2b(json, company);
  if (result === null) {
    sendError(context.response, 422, "This is not a GSTR-2B file from the GST portal.");
    return null;
  }
  return result;
}

const cell = (value: string | null | undefined) => value ?? "";

/** The India company's GSTR-1 and GSTR-3B with their portal files, and the GSTR-2B check. */
export const gstReturns: RouteModule = {
  name: "gst-returns",
  reset: resetGstr2b,
  routes: [
    {
      method: "GET",
      path: "/api/v1/report/gstr-1",
      handler: (context) => sendReturn(context, "gstr1", gstr1Report, gstr1PortalJson, gstr1Sheets),
    },
    {
      method: "GET",
      path: "/api/v1/report/gstr-3b",
      handler: (context) => sendReturn(context, "gstr3b", gstr3bReport, gstr3bPortalJson, gstr3bSheets),
    },
    {
      method: "POST",
      path: "/api/v1/report/gstr-2b/check",
      handler: async (context) => {
        const company = gstCompany(context);
        if (company === null) return;
        const result = await readCheckedFile(context, company);
        if (result === null) return;
        if (context.url.searchParams.get("format") !== "xlsx") return sendJson(context.response, 200, result);
        const data = await workbookOf([
          {
            name: "Not in books",
            columns: ["Kind", "Supplier", "GSTIN", "Number", "Amends", "Date", "Tax", "Total", "ITC", "RCM"],
            rows: result.missingInBooks.map((entry) => [
              entry.kind,
              cell(entry.supplierName ?? (entry.portCode ? `Import at ${entry.portCode}` : null)),
              cell(entry.supplierGstin),
              entry.number,
              cell(entry.amendsNumber),
              cell(entry.date),
              Number(entry.tax),
              Number(entry.total),
              entry.itcAvailable ? "Y" : "N",
              entry.reverseCharge ? "Y" : "N",
            ]),
          },
          {
            name: "Not filed",
            columns: [
              "Document",
              "Supplier",
              "GSTIN",
              "Supplier invoice no.",
              "Bill of entry",
              "Date",
              "Tax",
              "Total",
            ],
            rows: result.missingIn2b.map((entry) => [
              entry.documentType,
              cell(entry.supplierName),
              cell(entry.supplierGstin),
              cell(entry.supplierInvoiceNumber),
              cell(entry.billOfEntryNumber),
              entry.date,
              Number(entry.tax),
              Number(entry.total),
            ]),
          },
          {
            name: "In both",
            columns: ["Kind", "Supplier", "GSTIN", "Number", "Total (filed)", "Total (books)", "Difference"],
            rows: result.matched.map((entry) => [
              entry.kind,
              cell(entry.supplierName),
              cell(entry.supplierGstin),
              entry.number,
              Number(entry.total),
              Number(entry.purchase.total),
              Number(entry.totalDifference),
            ]),
          },
        ]);
        const name = result.period === null ? "gstr-2b-check.xlsx" : `gstr-2b-${result.period}.xlsx`;
        sendFile(context, data, xlsxContentType, name);
      },
    },
    {
      method: "POST",
      path: "/api/v1/report/gstr-2b/draft-purchase",
      handler: async (context) => {
        const company = gstCompany(context);
        if (company === null) return;
        const entry = await readBody(context.request, draftBody, { status: 422 });
        const draft = draftForEntry(entry, company, new Date().toISOString().slice(0, 10));
        if (draft === null) {
          sendError(context.response, 422, "Enter the purchase with this bill of entry yourself.");
          return;
        }
        sendJson(context.response, 201, draft);
      },
    },
  ],
};
