import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route, RouteModule } from "../../http/types.js";
import { isIsoDate } from "../hr/store.js";
import { centsText, parseCents } from "../hr/store.js";
import { idParam, optionalId, optionalText, signedIn } from "../hr/store.js";
import { bookOf, today } from "../ledger/store.js";
import { amortisationSchedule } from "./schedule.js";
import type { StoredLoan } from "./seed.js";
import { loanBookOf, resetLoans } from "./store.js";

const optionalDate = (message: string) =>
  optionalText(10, message).refine((value) => value === null || isIsoDate(value), message);

const loanBody = z.object({
  reference: optionalText(60, "Keep the reference to 60 characters."),
  name: optionalText(120, "Keep the name to 120 characters."),
  principal: z
    .string({ error: "Enter the principal as an amount." })
    .trim()
    .refine((value) => {
      const cents = parseCents(value);
      return cents !== null && cents >= 0;
    }, "Enter the principal as an amount with at most two decimals."),
  annualInterestRate: z
    .string({ error: "Enter the interest rate as a number." })
    .trim()
    .refine(
      (value) => /^\d{1,3}(?:\.\d{1,4})?$/.test(value) && Number(value) <= 100,
      "Enter the interest rate as a percentage between 0 and 100.",
    ),
  termMonths: z
    .number({ error: "Enter the term as a whole number of months." })
    .int("Enter the term as a whole number of months.")
    .min(1, "The term is at least one month.")
    .max(600, "The term is at most 600 months.")
    .nullable(),
  firstPaymentDate: optionalDate("Enter the first payment date as a date."),
  drawdownDate: optionalDate("Enter the drawdown date as a date."),
  amortisationMethod: z.enum(["equal_installment", "equal_principal"], {
    error: "Choose a repayment method.",
  }),
  liabilityLedgerAccountId: optionalId,
  interestLedgerAccountId: optionalId,
  paymentLedgerAccountId: optionalId,
  note: optionalText(2000, "Keep the note to 2,000 characters."),
});

const accountFields = [
  "liabilityLedgerAccountId",
  "interestLedgerAccountId",
  "paymentLedgerAccountId",
] as const;

const hasAllAccounts = (loan: StoredLoan) => accountFields.every((field) => loan[field] !== null);

function loanRow(loan: StoredLoan) {
  const { schedule, ...fields } = loan;
  const posted = schedule.filter((line) => line.status === "posted");
  const lastPosted = posted.at(-1);
  const principalCents = parseCents(loan.principal) ?? 0;
  const plan = schedule.length > 0 ? schedule : draftSchedule(loan);
  return {
    ...fields,
    scheduleLength: schedule.length,
    instalmentsPosted: posted.length,
    outstanding:
      loan.status === "draft" ? null : centsText(lastPosted ? lastPosted.closingBalance : principalCents),
    interestTotal: centsText(plan.reduce((sum, line) => sum + line.interestAmount, 0)),
  };
}

/** What a draft would repay, for its interest figure; nothing while its terms are incomplete. */
function draftSchedule(loan: StoredLoan) {
  const principalCents = parseCents(loan.principal) ?? 0;
  if (principalCents <= 0 || loan.termMonths === null || loan.firstPaymentDate === null) return [];
  return amortisationSchedule({
    principalCents,
    annualRatePercent: Number(loan.annualInterestRate),
    termMonths: loan.termMonths,
    firstPaymentDate: loan.firstPaymentDate,
    method: loan.amortisationMethod,
  });
}

const scheduleRow = (line: StoredLoan["schedule"][number]) => ({
  ...line,
  openingBalance: centsText(line.openingBalance),
  paymentAmount: centsText(line.paymentAmount),
  interestAmount: centsText(line.interestAmount),
  principalAmount: centsText(line.principalAmount),
  closingBalance: centsText(line.closingBalance),
});

function findLoan(context: RequestContext): StoredLoan | null {
  const id = idParam(context);
  const loan = loanBookOf(context.request).loans.find((candidate) => candidate.id === id) ?? null;
  if (loan === null) sendError(context.response, 404, "Loan not found.");
  return loan;
}

function accountProblem(context: RequestContext, body: z.output<typeof loanBody>): string | null {
  const accounts = bookOf(context.request).accounts;
  const missing = accountFields.find(
    (field) => body[field] !== null && !accounts.some((account) => account.id === body[field]),
  );
  return missing === undefined ? null : "This ledger account no longer exists.";
}

async function saveLoan(context: RequestContext, existing: StoredLoan | null): Promise<void> {
  const body = await readBody(context.request, loanBody, { status: 422 });
  const problem = accountProblem(context, body);
  if (problem !== null) return sendError(context.response, 422, problem);
  if (existing !== null) {
    Object.assign(existing, body);
    return sendJson(context.response, 200, loanRow(existing));
  }
  const book = loanBookOf(context.request);
  const loan: StoredLoan = {
    id: book.nextId(),
    ...body,
    status: "draft",
    drawdownPosted: false,
    schedule: [],
  };
  book.loans.push(loan);
  sendJson(context.response, 201, loanRow(loan));
}

function activate(context: RequestContext): void {
  const loan = findLoan(context);
  if (loan === null) return;
  if (loan.status !== "draft") return sendError(context.response, 409, "Only a draft loan can be activated.");
  const principalCents = parseCents(loan.principal) ?? 0;
  if (principalCents <= 0) return sendError(context.response, 422, "Enter the principal before activating.");
  if (loan.termMonths === null) return sendError(context.response, 422, "Enter the term before activating.");
  if (loan.firstPaymentDate === null) {
    return sendError(context.response, 422, "Enter the first payment date before activating.");
  }
  let lineId = loan.id * 1000;
  loan.schedule = draftSchedule(loan).map((line) => ({ ...line, id: (lineId += 1), status: "scheduled" }));
  loan.status = "active";
  loan.drawdownPosted = hasAllAccounts(loan);
  sendJson(context.response, 200, { instalments: loan.schedule.length, drawdownPosted: loan.drawdownPosted });
}

function postDue(context: RequestContext): void {
  const loan = findLoan(context);
  if (loan === null) return;
  if (loan.status !== "active")
    return sendError(context.response, 409, "Only an active loan posts instalments.");
  if (!hasAllAccounts(loan)) {
    return sendError(
      context.response,
      422,
      "Set the loan's three ledger accounts before posting instalments.",
    );
  }
  const due = today();
  const lines = loan.schedule.filter((line) => line.status !== "posted" && line.dueDate <= due);
  for (const line of lines) line.status = "posted";
  if (loan.schedule.every((line) => line.status === "posted")) loan.status = "closed";
  sendJson(context.response, 200, { posted: lines.length });
}

function remove(context: RequestContext): void {
  const loan = findLoan(context);
  if (loan === null) return;
  if (loan.status !== "draft") {
    return sendError(context.response, 409, "A loan already in the ledger cannot be removed.");
  }
  const book = loanBookOf(context.request);
  book.loans = book.loans.filter((candidate) => candidate !== loan);
  sendJson(context.response, 200, { id: loan.id });
}

const routes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/loans",
    handler: signedIn(({ request, response }) =>
      sendJson(response, 200, { loans: loanBookOf(request).loans.map(loanRow) }),
    ),
  },
  { method: "POST", path: "/api/v1/loans", handler: signedIn((context) => saveLoan(context, null)) },
  {
    method: "GET",
    path: "/api/v1/loans/:id",
    handler: signedIn((context) => {
      const loan = findLoan(context);
      if (loan !== null) {
        sendJson(context.response, 200, { loan: loanRow(loan), schedule: loan.schedule.map(scheduleRow) });
      }
    }),
  },
  {
    method: "PUT",
    path: "/api/v1/loans/:id",
    handler: signedIn(async (context) => {
      const loan = findLoan(context);
      if (loan === null) return;
      if (loan.status !== "draft")
        return sendError(context.response, 409, "Only a draft loan can be changed.");
      await saveLoan(context, loan);
    }),
  },
  { method: "POST", path: "/api/v1/loans/:id/activate", handler: signedIn(activate) },
  { method: "POST", path: "/api/v1/loans/:id/post-due", handler: signedIn(postDue) },
  { method: "POST", path: "/api/v1/loans/:id/delete", handler: signedIn(remove) },
];

/** Loans: drafts, activation with the amortisation schedule, posting of due instalments. */
export const loans: RouteModule = { name: "loans", reset: resetLoans, routes };
