import type { IncomingMessage } from "node:http";
import { sendError, sendJson } from "../../http/respond.js";
import { sendExport } from "../../http/export.js";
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
