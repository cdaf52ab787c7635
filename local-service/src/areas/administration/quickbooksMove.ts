import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route } from "../../http/types.js";
import { adminSession } from "../users/store.js";
import { chart, qbAccounts } from "./integrationSeed.js";
import { connectorOf, movedCompanies } from "./integrationStore.js";

// Moving the books over from QuickBooks: the preview of the accounts and
// balances at the cut-over date, and the move itself.

const cutoverBody = z.object({
  cutoverDate: z
    .string({ error: "Choose the cut-over date." })
    .regex(/^\d{4}-\d{2}-\d{2}$/, { error: "Choose the cut-over date." }),
  accountMap: z.record(z.string(), z.string()).optional(),
});

function preview(companyId: number, cutoverDate: string, accountMap: Record<string, string> | undefined) {
  const accounts = qbAccounts.map(({ suggestion, ...account }) => {
    const chosen = accountMap?.[account.qbAccountId];
    const target = account.movesAsOpenItems
      ? null
      : chosen === undefined
        ? suggestion
        : chosen === ""
          ? null
          : chosen;
    return { ...account, targetAccountId: target, suggested: target !== null && target === suggestion };
  });
  const problems = accounts
    .filter(
      (account) =>
        !account.movesAsOpenItems &&
        account.targetAccountId === null &&
        (account.debit !== 0 || account.credit !== 0),
    )
    .map((account) => `Choose where the balance of "${account.qbAccount}" lands.`);
  const moved = movedCompanies.has(companyId);
  return {
    currency: "USD",
    cutoverDate,
    accounts,
    chart,
    invoices: [
      {
        id: "101",
        number: "1007",
        party: "Amy's Bird Sanctuary",
        date: "2026-10-02",
        dueDate: "2026-11-01",
        balance: 2000,
        status: moved ? "imported" : "new",
        problem: null,
      },
      {
        id: "102",
        number: "",
        party: "Cool Cars",
        date: "2026-10-20",
        dueDate: "2026-11-19",
        balance: 1250,
        status: moved ? "imported" : "new",
        problem: null,
      },
    ],
    bills: [
      {
        id: "201",
        number: "B-55",
        party: "Norton Lumber",
        date: "2026-10-05",
        dueDate: "2026-11-04",
        balance: 1830.75,
        status: "problem",
        problem: "The supplier has no name in QuickBooks.",
      },
    ],
    receivables: { trialBalance: 3250, openItems: 3250 },
    payables: { trialBalance: 1830.75, openItems: 1830.75 },
    problems: moved
      ? ["The books were moved already. Reverse the opening journal to move them again."]
      : problems,
    warnings: ["One open bill cannot be moved and stays in QuickBooks."],
    canMove: !moved && problems.length === 0,
  };
}

export const quickbooksMoveRoutes: Route[] = [
  {
    method: "POST",
    path: "/api/v1/quickbooks/cutover/preview",
    handler: async (context) => {
      const session = adminSession(context);
      if (!session) return;
      const body = await readBody(context.request, cutoverBody, { status: 422 });
      const connector = connectorOf(session.company.id, "quickbooks");
      if (!connector?.isActive || !connector.isValidated)
        return sendError(context.response, 409, "Connect QuickBooks first.");
      sendJson(context.response, 200, preview(session.company.id, body.cutoverDate, body.accountMap));
    },
  },
  {
    method: "POST",
    path: "/api/v1/quickbooks/cutover",
    handler: async (context) => {
      const session = adminSession(context);
      if (!session) return;
      const body = await readBody(context.request, cutoverBody, { status: 422 });
      const connector = connectorOf(session.company.id, "quickbooks");
      if (!connector?.isActive || !connector.isValidated)
        return sendError(context.response, 409, "Connect QuickBooks first.");
      const checked = preview(session.company.id, body.cutoverDate, body.accountMap);
      if (!checked.canMove)
        return sendError(context.response, 409, checked.problems[0] ?? "The books cannot be moved yet.");
      movedCompanies.add(session.company.id);
      sendJson(context.response, 200, {
        invoicesCreated: checked.invoices.filter((item) => item.status === "new").length,
        billsCreated: checked.bills.filter((item) => item.status === "new").length,
        customersCreated: 2,
        suppliersCreated: 0,
        conversionRemainder: 12.5,
      });
    },
  },
];
