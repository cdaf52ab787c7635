import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route, RouteModule } from "../../http/types.js";
import { idParam, optionalId, optionalText, signedIn } from "../hr/store.js";
import { journalBookOf } from "../journals/store.js";
import { bookOf } from "../ledger/store.js";
import { budgetVersusActual } from "./actuals.js";
import type { StoredBudget, StoredCostCenter } from "./seed.js";
import { budgetBookOf, resetBudgeting } from "./store.js";

const costCenterBody = z.object({
  code: z
    .string({ error: "Enter a code." })
    .trim()
    .min(1, "Enter a code.")
    .max(20, "Keep the code to 20 characters."),
  name: z
    .string({ error: "Enter the cost center's name." })
    .trim()
    .min(1, "Enter the cost center's name.")
    .max(120, "Keep the name to 120 characters."),
  type: z
    .enum(["department", "project", "product_line", "region"], { error: "Choose a type." })
    .nullish()
    .transform((value) => value ?? null),
  parentCostCenterId: optionalId,
  isActive: z.boolean({ error: "Send whether the cost center is active." }).optional().default(true),
});

const budgetBody = z.object({
  name: z
    .string({ error: "Enter the budget's name." })
    .trim()
    .min(1, "Enter the budget's name.")
    .max(120, "Keep the name to 120 characters."),
  fiscalYear: z
    .number({ error: "Enter the fiscal year as a year." })
    .int("Enter the fiscal year as a year.")
    .min(1900, "Enter the fiscal year as a year.")
    .max(2999, "Enter the fiscal year as a year.")
    .nullable(),
  currency: optionalText(3, "Enter the currency as its three-letter code.").refine(
    (value) => value === null || /^[A-Za-z]{3}$/.test(value),
    "Enter the currency as its three-letter code.",
  ),
  scope: z.literal("company", { error: "Only company budgets are kept." }).optional().default("company"),
});

const linesBody = z.object({
  lines: z
    .array(
      z.object({
        ledgerAccountId: z
          .union([z.number(), z.string()], { error: "Choose a ledger account for every line." })
          .transform(Number)
          .refine((value) => Number.isInteger(value) && value > 0, "Choose a ledger account for every line."),
        costCenterId: optionalId,
        period: z
          .string({ error: "Enter every line's period as a month." })
          .regex(/^\d{4}-(0[1-9]|1[0-2])$/, "Enter every line's period as a month."),
        budgetedAmount: z
          .number({ error: "Enter every line's amount as a number." })
          .finite("Enter every line's amount as a number.")
          .max(1e12, "Enter every line's amount as a number.")
          .min(-1e12, "Enter every line's amount as a number."),
      }),
    )
    .max(5000, "A budget holds at most 5,000 lines."),
});

/** True when `candidate` is `center` itself or sits anywhere below it. */
function isSelfOrBelow(centers: readonly StoredCostCenter[], candidate: number, center: number): boolean {
  const seen = new Set<number>();
  for (let current: number | null = candidate; current !== null && !seen.has(current);) {
    if (current === center) return true;
    seen.add(current);
    current = centers.find((entry) => entry.id === current)?.parentCostCenterId ?? null;
  }
  return false;
}

function findCostCenter(context: RequestContext): StoredCostCenter | null {
  const id = idParam(context);
  const center = budgetBookOf(context.request).costCenters.find((entry) => entry.id === id) ?? null;
  if (center === null) sendError(context.response, 404, "Cost center not found.");
  return center;
}

async function saveCostCenter(context: RequestContext, existing: StoredCostCenter | null): Promise<void> {
  const body = await readBody(context.request, costCenterBody, { status: 422 });
  const book = budgetBookOf(context.request);
  const parent = body.parentCostCenterId;
  if (parent !== null && !book.costCenters.some((entry) => entry.id === parent)) {
    return sendError(context.response, 422, "The parent cost center no longer exists.");
  }
  if (existing !== null && parent !== null && isSelfOrBelow(book.costCenters, parent, existing.id)) {
    return sendError(context.response, 422, "A cost center cannot sit below itself or one of its own.");
  }
  const clash = book.costCenters.some(
    (entry) => entry !== existing && entry.code.toLowerCase() === body.code.toLowerCase(),
  );
  if (clash) return sendError(context.response, 422, "Another cost center has this code.");
  if (existing !== null) {
    Object.assign(existing, body);
    return sendJson(context.response, 200, existing);
  }
  const center: StoredCostCenter = { id: book.nextId(), ...body };
  book.costCenters.push(center);
  sendJson(context.response, 201, center);
}

function findBudget(context: RequestContext): StoredBudget | null {
  const id = idParam(context);
  const budget = budgetBookOf(context.request).budgets.find((entry) => entry.id === id) ?? null;
  if (budget === null) sendError(context.response, 404, "Budget not found.");
  return budget;
}

const budgetRow = ({ lines: _lines, ...fields }: StoredBudget) => fields;

async function saveLines(context: RequestContext): Promise<void> {
  const budget = findBudget(context);
  if (budget === null) return;
  const body = await readBody(context.request, linesBody, { status: 422 });
  if (budget.status === "locked")
    return sendError(context.response, 409, "A locked budget cannot be changed.");
  const book = budgetBookOf(context.request);
  const accounts = bookOf(context.request).accounts;
  if (body.lines.some((line) => !accounts.some((account) => account.id === line.ledgerAccountId))) {
    return sendError(context.response, 422, "A line's ledger account no longer exists.");
  }
  const centerGone = body.lines.some(
    (line) => line.costCenterId !== null && !book.costCenters.some((entry) => entry.id === line.costCenterId),
  );
  if (centerGone) return sendError(context.response, 422, "A line's cost center no longer exists.");
  budget.lines = body.lines.map((line) => ({ ...line, id: book.nextId() }));
  sendJson(context.response, 200, budget);
}

function move(to: "approved" | "locked") {
  return (context: RequestContext) => {
    const budget = findBudget(context);
    if (budget === null) return;
    if (budget.status === "locked") return sendError(context.response, 409, "This budget is locked.");
    if (to === "approved" && budget.status === "approved") {
      return sendError(context.response, 409, "This budget is already approved.");
    }
    budget.status = to;
    sendJson(context.response, 200, budget);
  };
}

const base = "/api/v1/budgeting";

const routes: Route[] = [
  {
    method: "GET",
    path: `${base}/cost-centers`,
    handler: signedIn(({ request, response }) =>
      sendJson(response, 200, { costCenters: budgetBookOf(request).costCenters }),
    ),
  },
  {
    method: "GET",
    path: `${base}/cost-centers/form-options`,
    handler: signedIn(({ request, response }) =>
      sendJson(response, 200, {
        costCenters: budgetBookOf(request).costCenters.map((entry) => ({
          value: entry.id,
          label: `${entry.code} · ${entry.name}`,
        })),
      }),
    ),
  },
  {
    method: "POST",
    path: `${base}/cost-centers`,
    handler: signedIn((context) => saveCostCenter(context, null)),
  },
  {
    method: "PUT",
    path: `${base}/cost-centers/:id`,
    handler: signedIn(async (context) => {
      const center = findCostCenter(context);
      if (center !== null) await saveCostCenter(context, center);
    }),
  },
  {
    method: "DELETE",
    path: `${base}/cost-centers/:id`,
    handler: signedIn((context) => {
      const center = findCostCenter(context);
      if (center === null) return;
      const book = budgetBookOf(context.request);
      if (book.costCenters.some((entry) => entry.parentCostCenterId === center.id)) {
        return sendError(context.response, 409, "Other cost centers sit below this one; move them first.");
      }
      if (book.budgets.some((budget) => budget.lines.some((line) => line.costCenterId === center.id))) {
        return sendError(context.response, 409, "Budget lines use this cost center.");
      }
      book.costCenters = book.costCenters.filter((entry) => entry !== center);
      sendJson(context.response, 200, { id: center.id });
    }),
  },
  {
    method: "GET",
    path: `${base}/budgets`,
    handler: signedIn(({ request, response }) =>
      sendJson(response, 200, { budgets: budgetBookOf(request).budgets.map(budgetRow) }),
    ),
  },
  {
    method: "POST",
    path: `${base}/budgets`,
    handler: signedIn(async (context) => {
      const body = await readBody(context.request, budgetBody, { status: 422 });
      const book = budgetBookOf(context.request);
      const budget: StoredBudget = {
        id: book.nextId(),
        ...body,
        currency: body.currency?.toUpperCase() ?? null,
        status: "draft",
        lines: [],
      };
      book.budgets.push(budget);
      sendJson(context.response, 201, budget);
    }),
  },
  {
    method: "GET",
    path: `${base}/budgets/:id`,
    handler: signedIn((context) => {
      const budget = findBudget(context);
      if (budget !== null) sendJson(context.response, 200, budget);
    }),
  },
  { method: "PUT", path: `${base}/budgets/:id/lines`, handler: signedIn(saveLines) },
  { method: "POST", path: `${base}/budgets/:id/approve`, handler: signedIn(move("approved")) },
  { method: "POST", path: `${base}/budgets/:id/lock`, handler: signedIn(move("locked")) },
  {
    method: "GET",
    path: `${base}/budgets/:id/vs-actual`,
    handler: signedIn((context) => {
      const budget = findBudget(context);
      if (budget === null) return;
      const rows = budgetVersusActual(
        budget.fiscalYear,
        budget.lines,
        journalBookOf(context.request).entries,
        bookOf(context.request).accounts,
      );
      sendJson(context.response, 200, { rows });
    }),
  },
];

/** Budgeting: cost centres in a tree, budgets with monthly lines, approval, lock and budget against actual. */
export const budgeting: RouteModule = { name: "budgeting", reset: resetBudgeting, routes };
