import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route, RouteModule } from "../../http/types.js";
import { centsText } from "../hr/store.js";
import { signedIn } from "../hr/store.js";
import { parsePeriod, type Period } from "./period.js";
import { addBatchTrouble, resetSociety, societyOf, takeBatchTrouble, type SocietyBook } from "./store.js";

/** Households one batch bills. */
export const batchSize = 100;

const periodMessage = "Enter the period as one month (2026/07) or a range of months (2026/07-2026/09).";

function readPeriod(context: RequestContext, text: string | null): Period | null {
  const period = text === null ? null : parsePeriod(text);
  if (period === null) sendError(context.response, 422, periodMessage);
  return period;
}

const billable = (book: SocietyBook) => book.households.filter((household) => household.charge !== null);

const overlaps = (months: string[], period: Period) => months.some((month) => period.months.includes(month));

const runBody = z.object({
  period: z.string({ error: periodMessage }),
  offset: z.number({ error: "Send the offset as a whole number." }).int().min(0),
});

function raiseBatch(context: RequestContext, body: z.output<typeof runBody>): void {
  const period = readPeriod(context, body.period);
  if (period === null) return;
  const book = societyOf(context.request);
  const households = billable(book);
  const trouble = takeBatchTrouble(body.offset);
  if (trouble?.kind === "fail") return sendError(context.response, 500, trouble.message);
  const offset = Math.min(body.offset, households.length);
  const batch = trouble?.kind === "stall" ? [] : households.slice(offset, offset + batchSize);
  let raised = 0;
  let skipped = 0;
  for (const household of batch) {
    if (
      book.invoices.some(
        (invoice) => invoice.householdId === household.id && overlaps(invoice.months, period),
      )
    ) {
      skipped += 1;
      continue;
    }
    book.invoices.push({
      ...book.nextInvoice(),
      householdId: household.id,
      months: period.months,
      amount: (household.charge ?? 0) * period.months.length,
      paid: false,
    });
    raised += 1;
  }
  const processed = offset + batch.length;
  sendJson(context.response, 200, {
    raised,
    skipped,
    failed: 0,
    messages: [],
    processed,
    remaining: households.length - processed,
  });
}

const periodInvoices = (book: SocietyBook, period: Period) =>
  book.invoices.filter((invoice) => overlaps(invoice.months, period));

const routes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/society/demand-runs/preview",
    handler: signedIn((context) => {
      const period = readPeriod(context, context.url.searchParams.get("period"));
      if (period === null) return;
      const book = societyOf(context.request);
      const households = billable(book);
      const monthly = households.reduce((sum, household) => sum + (household.charge ?? 0), 0);
      sendJson(context.response, 200, {
        period: { label: period.label, months: period.months.length },
        households: households.length,
        total: centsText(monthly * period.months.length),
        noRate: book.households.length - households.length,
        batchSize,
      });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/society/demand-runs",
    handler: signedIn(async (context) => {
      raiseBatch(context, await readBody(context.request, runBody, { status: 422 }));
    }),
  },
  {
    method: "GET",
    path: "/api/v1/society/demand-runs/reversal-plan",
    handler: signedIn((context) => {
      const period = readPeriod(context, context.url.searchParams.get("period"));
      if (period === null) return;
      const invoices = periodInvoices(societyOf(context.request), period);
      sendJson(context.response, 200, {
        period: { label: period.label },
        invoices: invoices.length,
        total: centsText(invoices.reduce((sum, invoice) => sum + invoice.amount, 0)),
        paid: invoices.filter((invoice) => invoice.paid).map((invoice) => invoice.number),
      });
    }),
  },
  {
    method: "DELETE",
    path: "/api/v1/society/demand-runs",
    handler: signedIn((context) => {
      const period = readPeriod(context, context.url.searchParams.get("period"));
      if (period === null) return;
      const book = societyOf(context.request);
      const invoices = periodInvoices(book, period);
      if (invoices.some((invoice) => invoice.paid)) {
        return sendError(
          context.response,
          409,
          "Some of these invoices have payments allocated to them. Settle or unallocate those payments first.",
        );
      }
      book.invoices = book.invoices.filter((invoice) => !invoices.includes(invoice));
      sendJson(context.response, 200, { reversed: invoices.length });
    }),
  },
  {
    // Test only: the next batch at `offset` fails with `message`, or answers without progress.
    method: "POST",
    path: "/__test/society/demand-run-trouble",
    handler: async ({ request, response }) => {
      const body = await readBody(
        request,
        z.object({
          offset: z.number().int().min(0),
          kind: z.enum(["fail", "stall"]),
          message: z.string().default("The ledger could not be reached; this batch was not posted."),
        }),
      );
      addBatchTrouble(body);
      sendJson(response, 200, { set: true });
    },
  },
];

/** A housing society's maintenance billing: period preview, runs in batches, and undo per period. */
export const society: RouteModule = { name: "society", reset: resetSociety, routes };
