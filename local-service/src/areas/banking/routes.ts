import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import type { StoredStatement } from "./seed.js";
import { statementImportRoutes } from "./importRoutes.js";
import { reconciliationRoutes } from "./reconciliationRoutes.js";
import { bankTransactionRoutes } from "./transactionRoutes.js";
import { resetStatements, statementBookOf, type StatementBook } from "./store.js";

const round = (value: number) => Math.round(value * 100) / 100;

function listItem(statement: StoredStatement) {
  const total = round(statement.lines.reduce((sum, line) => sum + line.amount, 0));
  return {
    id: statement.id,
    bankName: statement.bankName,
    description: statement.description,
    iban: statement.iban,
    accountNumber: statement.accountNumber,
    dateFrom: statement.dateFrom,
    date: statement.date,
    amountOpening: statement.amountOpening,
    amountClosing: statement.amountOpening === null ? null : round(statement.amountOpening + total),
    amountTotal: total,
  };
}

function deletionPlan(statement: StoredStatement) {
  return {
    lines: statement.lines.length,
    reconciled: statement.lines.filter((line) => line.reconciled).length,
    blockingEntries: [
      ...new Set(
        statement.lines.flatMap((line) => (line.bookedByEntry === null ? [] : [line.bookedByEntry])),
      ),
    ],
  };
}

function statementOr404(context: RequestContext, book: StatementBook) {
  const statement = book.statements.find((candidate) => String(candidate.id) === context.params.id);
  if (statement === undefined) sendError(context.response, 404, "This bank statement no longer exists.");
  return statement;
}

/** Bank statements: the list and the guarded delete. */
export const banking: RouteModule = {
  name: "banking",
  reset: resetStatements,
  routes: [
    {
      method: "GET",
      path: "/api/v1/bank-statements",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const statements = [...statementBookOf(context.request).statements]
          .sort((a, b) => (b.date ?? "").localeCompare(a.date ?? ""))
          .map(listItem);
        sendJson(context.response, 200, { statements });
      },
    },
    {
      method: "GET",
      path: "/api/v1/bank-statements/:id/deletion-plan",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const statement = statementOr404(context, statementBookOf(context.request));
        if (statement !== undefined) sendJson(context.response, 200, deletionPlan(statement));
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/bank-statements/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const book = statementBookOf(context.request);
        const statement = statementOr404(context, book);
        if (statement === undefined) return;
        const plan = deletionPlan(statement);
        if (plan.blockingEntries.length > 0) {
          sendJson(context.response, 422, {
            message: `Journal entries ${plan.blockingEntries.map((entry) => `#${String(entry)}`).join(", ")} booked lines of this statement. Reverse them first.`,
          });
          return;
        }
        if (plan.reconciled > 0 && context.url.searchParams.get("force") !== "1") {
          sendJson(context.response, 409, {
            message: `${String(plan.reconciled)} lines are reconciled. Delete with force to unmatch them.`,
          });
          return;
        }
        book.statements = book.statements.filter((candidate) => candidate !== statement);
        sendJson(context.response, 200, { lines: plan.lines, unmatched: plan.reconciled });
      },
    },
    ...statementImportRoutes,
    ...reconciliationRoutes,
    ...bankTransactionRoutes,
  ],
};
