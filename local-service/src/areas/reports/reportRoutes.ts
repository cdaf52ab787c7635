import type { IncomingMessage } from "node:http";
import { sendError, sendJson } from "../../http/respond.js";
import { writeSpreadsheet, xlsxContentType } from "../../http/spreadsheet.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { homeDashboard, periodAnalysis, setupStatus } from "./dashboardFigures.js";
import { balanceReport, ledgerAccountReport, profitAndLossReport, taxReturnReport } from "./ledgerFigures.js";
import { allTasks } from "../tasks/store.js";
import { tasksReport } from "./operationsFigures.js";
import { periodOf, type Period } from "./period.js";
import { picklistReport } from "./picklistFigures.js";
import { shopSalesReport } from "./shopSalesFigures.js";
import { tillSalesReport } from "./tillSalesFigures.js";
import { forms1099Csv, report1099, salesTaxLiability } from "./usTaxFigures.js";
import {
  movementRows,
  reorderRows,
  stockBalance,
  stockBalanceOptions,
  stockMovements,
  stockReorder,
} from "./stockFigures.js";
import {
  customersReport,
  ecommerceReport,
  invoicesReport,
  ordersReport,
  procurementReport,
  productsReport,
  quotesReport,
  recurringReport,
  supplierReport,
  userDocumentsReport,
} from "./salesFigures.js";

type Build = (period: Period, query: URLSearchParams, request: IncomingMessage) => unknown;

/** Each report by name, with the period it uses when the request names none. */
const reports: Record<string, { fallback?: string; build: Build }> = {
  dashboard: { build: (period, query) => periodAnalysis(period, query) },
  invoices: { build: (period, query) => invoicesReport(period, query) },
  quotes: { build: (period, query) => quotesReport(period, query) },
  orders: { build: (period) => ordersReport(period) },
  customers: { build: (period, query) => customersReport(period, query) },
  supplier: { build: (period, query) => supplierReport(period, query) },
  products: { build: (period) => productsReport(period) },
  procurement: { build: (period, query) => procurementReport(period, query) },
  "recurring-invoices": { build: (period, query) => recurringReport("invoice", period, query) },
  "recurring-purchases": { build: (period, query) => recurringReport("purchase", period, query) },
  "user-documents": { build: () => userDocumentsReport() },
  ecommerce: { build: (period, query) => ecommerceReport(period, query) },
  tasks: { build: () => tasksReport() },
  "pos-sales": { fallback: "thisMonth", build: (period, query) => tillSalesReport(period, query) },
  "store-sales": {
    fallback: "thisMonth",
    build: (period, query, request) => shopSalesReport(request, period, query),
  },
  picklist: { fallback: "thisMonth", build: (period) => picklistReport(period) },
  balance: { build: (period, query, request) => balanceReport(request, period, query) },
  "profit-and-loss": {
    build: (period, query, request) => profitAndLossReport(request, period, query),
  },
  "product-stock": {
    build: () =>
      reorderRows().map(
        ({
          id,
          productNumber,
          name,
          stockQuantity,
          stockMinimalQuantity,
          salePrice,
          purchasePrice,
          status,
        }) => ({
          id,
          productNumber,
          name,
          stockQuantity,
          stockMinimalQuantity,
          salePrice,
          purchasePrice,
          status,
        }),
      ),
  },
  "stock-mutations": {
    build: () =>
      movementRows()
        .map(({ "psm.createdOn": _key, ...row }) => row)
        .reverse(),
  },
  "tax-return": { build: (period, _query, request) => taxReturnReport(request, period) },
  "ledger-account": {
    fallback: "thisYear",
    build: (period, _q, request) => ledgerAccountReport(request, period, null),
  },
};

/** The rows a report exports: the first list of records found in its answer. */
export function exportRows(answer: unknown): Array<Record<string, unknown>> {
  if (Array.isArray(answer)) return answer as Array<Record<string, unknown>>;
  if (answer !== null && typeof answer === "object") {
    for (const value of Object.values(answer)) {
      if (Array.isArray(value) && value.length > 0 && typeof value[0] === "object") {
        return value as Array<Record<string, unknown>>;
      }
    }
  }
  return [];
}

/** A one-page PDF holding the lines of text, enough for the stand-in. */
export function textPdf(lines: string[]): Buffer {
  const escape = (text: string) => text.replace(/[\\()]/g, (char) => `\\${char}`);
  const stream = [
    "BT /F1 10 Tf 40 800 Td 12 TL",
    ...lines.slice(0, 60).map((line) => `(${escape(line.slice(0, 110))}) '`),
    "ET",
  ].join("\n");
  const objects = [
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
    `<< /Length ${Buffer.byteLength(stream)} >>\nstream\n${stream}\nendstream`,
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
  ];
  let body = "%PDF-1.4\n";
  const offsets: number[] = [];
  objects.forEach((object, index) => {
    offsets.push(Buffer.byteLength(body));
    body += `${index + 1} 0 obj\n${object}\nendobj\n`;
  });
  const xref = Buffer.byteLength(body);
  body += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  body += offsets.map((offset) => `${String(offset).padStart(10, "0")} 00000 n \n`).join("");
  body += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(body);
}

/** Sends a report's rows as CSV, XLSX or PDF, named after the report and its period. */
export async function sendExport(
  context: RequestContext,
  name: string,
  rows: Array<Record<string, unknown>>,
  period: Period | null,
): Promise<void> {
  const format = context.url.searchParams.get("format") ?? "csv";
  if (format !== "csv" && format !== "xlsx" && format !== "pdf") {
    sendError(context.response, 400, "Choose csv, xlsx or pdf as the format.");
    return;
  }
  const columns = [...new Set(rows.flatMap((row) => Object.keys(row)))];
  const cells = rows.map((row) =>
    columns.map((column) => {
      const value = row[column];
      return typeof value === "number" ? value : value === null || value === undefined ? "" : String(value);
    }),
  );
  const stem =
    period === null ? name : `${name}-${period.from}-${period.to}`.replace("0000-01-01-9999-12-31", "all");
  const data =
    format === "pdf"
      ? textPdf([name, ...cells.map((row) => row.join("  "))])
      : await writeSpreadsheet(name.slice(0, 31), columns, cells, format);
  const type =
    format === "pdf" ? "application/pdf" : format === "xlsx" ? xlsxContentType : "text/csv; charset=utf-8";
  context.response.writeHead(200, {
    "Content-Type": type,
    "Content-Length": data.length,
    "Content-Disposition": `attachment; filename="${stem}.${format}"`,
    "Cache-Control": "no-store",
  });
  context.response.end(data);
}

function answer(context: RequestContext, name: string): { body: unknown; period: Period } | null {
  const report = reports[name];
  if (report === undefined) {
    sendError(context.response, 404, "This report does not exist.");
    return null;
  }
  const period = periodOf(context.url.searchParams, report.fallback);
  return { body: report.build(period, context.url.searchParams, context.request), period };
}

/** The report answers and their exports, per company and period. */
export const reportPages: RouteModule = {
  name: "report-pages",
  routes: [
    {
      method: "GET",
      path: "/api/v1/dashboard",
      handler: (context) => {
        const username = requireUser(context);
        if (username !== null) sendJson(context.response, 200, homeDashboard(context.request, username));
      },
    },
    {
      method: "GET",
      path: "/api/v1/tasks/export",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const rows = allTasks().map((task) => ({
          id: task.id,
          subject: task.subject,
          status: task.status,
          priority: task.priority,
          dateDue: task.dateDue,
          userAssignedId: task.userAssignedId,
        }));
        await sendExport(context, "tasks", rows, null);
      },
    },
    {
      method: "GET",
      path: "/api/v1/setup-status",
      handler: (context) => {
        if (requireUser(context) !== null) sendJson(context.response, 200, setupStatus());
      },
    },
    {
      method: "GET",
      path: "/api/v1/report/ledger-account/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const period = periodOf(context.url.searchParams, "thisYear");
        const id = Number(context.params.id);
        if (!Number.isInteger(id) || id <= 0) {
          sendError(context.response, 404, "This ledger account does not exist.");
          return;
        }
        sendJson(context.response, 200, ledgerAccountReport(context.request, period, id));
      },
    },
    {
      method: "GET",
      path: "/api/v1/report/ledger-account/:id/export",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const period = periodOf(context.url.searchParams, "thisYear");
        const report = ledgerAccountReport(context.request, period, Number(context.params.id));
        await sendExport(context, "ledger-account", "journals" in report ? report.journals : [], period);
      },
    },
    {
      method: "GET",
      path: "/api/v1/report/1099",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const text = context.url.searchParams.get("year") ?? "";
        const year = /^\d{4}$/.test(text) ? Number(text) : null;
        const report = report1099(year);
        if (context.url.searchParams.get("format") !== "csv") {
          sendJson(context.response, 200, report);
          return;
        }
        const body = Buffer.from(forms1099Csv(report));
        context.response.writeHead(200, {
          "Content-Type": "text/csv; charset=utf-8",
          "Content-Length": body.length,
          "Content-Disposition": `attachment; filename="1099-${report.year}.csv"`,
          "Cache-Control": "no-store",
        });
        context.response.end(body);
      },
    },
    {
      method: "GET",
      path: "/api/v1/report/sales-tax-liability",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, salesTaxLiability(periodOf(context.url.searchParams, "thisQuarter")));
      },
    },
    {
      method: "GET",
      path: "/api/v1/report/stock-balance/options",
      handler: (context) => {
        if (requireUser(context) !== null) sendJson(context.response, 200, stockBalanceOptions());
      },
    },
    {
      method: "GET",
      path: "/api/v1/report/stock-balance",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(
          context.response,
          200,
          stockBalance(periodOf(context.url.searchParams, "thisMonth"), context.url),
        );
      },
    },
    {
      method: "GET",
      path: "/api/v1/report/stock",
      handler: (context) => {
        if (requireUser(context) !== null) sendJson(context.response, 200, stockReorder(context.url));
      },
    },
    {
      method: "GET",
      path: "/api/v1/report/stock-movements",
      handler: (context) => {
        if (requireUser(context) !== null) sendJson(context.response, 200, stockMovements(context.url));
      },
    },
    {
      method: "GET",
      path: "/api/v1/report/:name",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const found = answer(context, context.params.name ?? "");
        if (found !== null) sendJson(context.response, 200, found.body);
      },
    },
    {
      method: "GET",
      path: "/api/v1/report/:name/export",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const name = context.params.name ?? "";
        if (name === "profit-and-loss" || name === "balance") {
          const found = answer(context, name);
          if (found === null) return;
          const body = found.body as { report?: unknown };
          await sendExport(context, name, exportRows(body.report ?? body), found.period);
          return;
        }
        const found = answer(context, name);
        if (found !== null) await sendExport(context, name, exportRows(found.body), found.period);
      },
    },
  ],
};
