import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route, RouteModule } from "../../http/types.js";
import { centsText } from "../hr/store.js";
import { idParam, signedIn } from "../hr/store.js";
import type { StoredExpense } from "./seed.js";
import { expensesOf, removeExpense, resetExpenses } from "./store.js";
import { unidentifiedReceipts } from "./unidentified.js";

const expenseShape: ListShape = {
  fields: {
    date: "date",
    contraAccountName: "text",
    contraAccountNumber: "text",
    description: "text",
    debitCredit: "enum",
    amount: "number",
  },
  searchable: ["contraAccountName", "contraAccountNumber", "description"],
  defaultSort: "date",
};

const expenseRow = (expense: StoredExpense) => ({ ...expense, amount: centsText(expense.amount) });

const routes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/expenses",
    handler: signedIn(({ request, response, url }) => {
      const type = url.searchParams.get("type") ?? "debit";
      const rows = expensesOf(request)
        .filter(
          (expense) => type === "all" || expense.debitCredit === (type === "credit" ? "credit" : "debit"),
        )
        .map(expenseRow);
      sendJson(response, 200, answerList(rows, readListQuery(url, expenseShape), expenseShape));
    }),
  },
  {
    method: "DELETE",
    path: "/api/v1/expenses/:id/delete",
    handler: signedIn((context) => {
      if (!removeExpense(context.request, idParam(context))) {
        return sendError(context.response, 404, "Expense not found.");
      }
      sendJson(context.response, 200, { id: idParam(context) });
    }),
  },
  {
    method: "GET",
    path: "/api/v1/report/unidentified-receipts",
    handler: signedIn(({ request, response }) => sendJson(response, 200, unidentifiedReceipts(request))),
  },
];

/** Expenses booked against the business, and the credit bank lines not yet attributed. */
export const expenses: RouteModule = { name: "expenses", reset: resetExpenses, routes };
