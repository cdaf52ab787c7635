import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route } from "../../http/types.js";
import { isIsoDate, periodBounds } from "./calendar.js";
import { FormulaError, parseFormula } from "./formula.js";
import { centsText } from "./money.js";
import { buildPayslip, payslipRecord, taxBasis } from "./payroll.js";
import { payslipPdf } from "./payslipPdf.js";
import type { StoredComponent } from "./seed.js";
import { employeeName, idParam, optionalId, optionalText, signedIn } from "./shared.js";
import { hr, nextId, type PayRunStatus, type StoredPayRun } from "./store.js";

const componentBody = z.object({
  name: z
    .string({ error: "Enter the component's name." })
    .trim()
    .min(1, "Enter the component's name.")
    .max(120, "Keep the name to 120 characters."),
  code: optionalText(30, "Keep the code to 30 characters."),
  type: z.enum(["earning", "deduction", "employer_cost"], { error: "Choose a type." }),
  calcMethod: z.enum(["fixed", "percent", "formula"], { error: "Choose how it is calculated." }),
  rate: z
    .union([z.string(), z.number()])
    .nullish()
    .transform((value) =>
      value === null || value === undefined || String(value).trim() === "" ? "0" : String(value).trim(),
    )
    .refine((value) => /^\d{1,10}(?:\.\d{1,4})?$/.test(value), "Enter the rate as a number."),
  formula: optionalText(500, "Keep the formula to 500 characters."),
  ledgerAccountId: optionalId,
  isTaxable: z.boolean().default(true),
  isAutomatic: z.boolean().default(true),
  isProrated: z.boolean().default(false),
  isActive: z.boolean().default(true),
});

const createRunBody = z.object({
  period: z
    .string({ error: "Choose the month." })
    .refine((value) => periodBounds(value) !== null, "Choose the month."),
  name: optionalText(120, "Keep the name to 120 characters."),
  payDate: optionalText(10, "Enter the pay date as a date.").refine(
    (value) => value === null || isIsoDate(value),
    "Enter the pay date as a date.",
  ),
});

const actions: Record<string, { from: PayRunStatus[]; to: PayRunStatus }> = {
  calculate: { from: ["draft", "calculated"], to: "calculated" },
  approve: { from: ["calculated"], to: "approved" },
  "return-to-draft": { from: ["calculated"], to: "draft" },
  post: { from: ["approved"], to: "posted" },
  "mark-paid": { from: ["posted"], to: "paid" },
};

/** The problem with a component's formula, or null when it reads. */
function formulaProblem(component: z.output<typeof componentBody>): string | null {
  if (component.calcMethod !== "formula") return null;
  try {
    parseFormula(component.formula ?? "");
    return null;
  } catch (error) {
    if (error instanceof FormulaError) return error.message;
    throw error;
  }
}

const readComponent = (body: z.output<typeof componentBody>): Omit<StoredComponent, "id"> => ({
  ...body,
  formula: body.calcMethod === "formula" ? body.formula : null,
});

function totals(run: StoredPayRun) {
  const sum = (pick: (payslip: StoredPayRun["payslips"][number]) => number) =>
    run.payslips.reduce((total, payslip) => total + pick(payslip), 0);
  const gross = sum((payslip) => payslip.grossPay);
  const employer = sum((payslip) => payslip.employerCost);
  return {
    employeeCount: run.payslips.length,
    totalGross: centsText(gross),
    totalDeductions: centsText(sum((payslip) => payslip.totalDeductions)),
    totalNet: centsText(sum((payslip) => payslip.netPay)),
    totalEmployerCost: centsText(employer),
    totalCost: centsText(gross + employer),
  };
}

const runRow = (run: StoredPayRun) => ({
  id: run.id,
  period: run.period,
  name: run.name,
  payDate: run.payDate,
  status: run.status,
  journalId: run.journalId,
  ...totals(run),
});

const runRecord = (run: StoredPayRun) => ({
  ...runRow(run),
  taxBasis,
  payslips: run.payslips.map((payslip) => ({
    id: payslip.id,
    employeeName: payslip.employeeName,
    note: payslip.note,
    grossPay: centsText(payslip.grossPay),
    totalDeductions: centsText(payslip.totalDeductions),
    netPay: centsText(payslip.netPay),
    employerCost: centsText(payslip.employerCost),
  })),
});

function calculate(run: StoredPayRun): void {
  run.payslips = hr.employees
    .filter((employee) => employee.status !== "terminated")
    .map((employee) =>
      buildPayslip(
        {
          employee,
          employeeName: employeeName(employee.id),
          contracts: hr.contracts.filter((contract) => contract.employeeId === employee.id),
          components: hr.components,
        },
        run.period,
        run.id,
        nextId,
      ),
    );
}

const findRun = (id: number) => hr.payRuns.find((run) => run.id === id);
const findPayslip = (id: number) =>
  hr.payRuns
    .flatMap((run) => run.payslips.map((payslip) => ({ run, payslip })))
    .find((entry) => entry.payslip.id === id);

export const payrollRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/hrm/payroll/components",
    handler: signedIn(({ response }) => sendJson(response, 200, { components: hr.components })),
  },
  {
    method: "POST",
    path: "/api/v1/hrm/payroll/components",
    handler: signedIn(async ({ request, response }) => {
      const body = await readBody(request, componentBody, { status: 422 });
      const problem = formulaProblem(body);
      if (problem) return sendJson(response, 422, { message: problem, errors: { formula: problem } });
      const component = { id: nextId(), ...readComponent(body) };
      hr.components.push(component);
      sendJson(response, 201, component);
    }),
  },
  {
    method: "PUT",
    path: "/api/v1/hrm/payroll/components/:id",
    handler: signedIn(async (context) => {
      const component = hr.components.find((entry) => entry.id === idParam(context));
      if (!component) return sendError(context.response, 404, "Component not found.");
      const body = await readBody(context.request, componentBody, { status: 422 });
      const problem = formulaProblem(body);
      if (problem) return sendJson(context.response, 422, { message: problem, errors: { formula: problem } });
      Object.assign(component, readComponent(body));
      sendJson(context.response, 200, component);
    }),
  },
  {
    method: "POST",
    path: "/api/v1/hrm/payroll/components/:id/delete",
    handler: signedIn((context) => {
      const id = idParam(context);
      if (!hr.components.some((entry) => entry.id === id)) {
        return sendError(context.response, 404, "Component not found.");
      }
      // Payslips keep their own lines, so they are untouched.
      hr.components = hr.components.filter((entry) => entry.id !== id);
      sendJson(context.response, 200, { success: true });
    }),
  },
  {
    method: "GET",
    path: "/api/v1/hrm/pay-runs",
    handler: signedIn(({ response }) =>
      sendJson(response, 200, {
        payRuns: [...hr.payRuns].sort((a, b) => b.period.localeCompare(a.period) || b.id - a.id).map(runRow),
      }),
    ),
  },
  {
    method: "POST",
    path: "/api/v1/hrm/pay-runs",
    handler: signedIn(async ({ request, response }) => {
      const body = await readBody(request, createRunBody, { status: 422 });
      const run: StoredPayRun = { id: nextId(), ...body, status: "draft", journalId: null, payslips: [] };
      hr.payRuns.push(run);
      sendJson(response, 201, runRecord(run));
    }),
  },
  {
    method: "GET",
    path: "/api/v1/hrm/pay-runs/:id",
    handler: signedIn((context) => {
      const run = findRun(idParam(context));
      if (!run) return sendError(context.response, 404, "Pay run not found.");
      sendJson(context.response, 200, runRecord(run));
    }),
  },
  {
    method: "POST",
    path: "/api/v1/hrm/pay-runs/:id/:action",
    handler: signedIn((context) => {
      const run = findRun(idParam(context));
      if (!run) return sendError(context.response, 404, "Pay run not found.");
      const action = actions[context.params.action ?? ""];
      if (!action) return sendError(context.response, 404, "Unknown pay run action.");
      if (!action.from.includes(run.status)) {
        return sendError(context.response, 409, `A ${run.status} pay run cannot do that.`);
      }
      if (context.params.action === "calculate") calculate(run);
      if (context.params.action === "return-to-draft") run.payslips = [];
      if (context.params.action === "approve" && run.payslips.length === 0) {
        return sendError(context.response, 422, "The run has no payslips to approve.");
      }
      let postedToLedger = true;
      if (context.params.action === "post") {
        run.journalId = hr.payrollLedgerMapped ? nextId() : null;
        postedToLedger = run.journalId !== null;
      }
      run.status = action.to;
      sendJson(context.response, 200, { ...runRecord(run), postedToLedger });
    }),
  },
  {
    method: "GET",
    path: "/api/v1/hrm/payslips/:id",
    handler: signedIn((context) => {
      const found = findPayslip(idParam(context));
      if (!found) return sendError(context.response, 404, "Payslip not found.");
      sendJson(context.response, 200, payslipRecord(found.payslip));
    }),
  },
  {
    method: "GET",
    path: "/api/v1/hrm/payslips/:id/pdf",
    handler: signedIn((context) => {
      const found = findPayslip(idParam(context));
      if (!found) return sendError(context.response, 404, "Payslip not found.");
      const pdf = payslipPdf(found.payslip, found.run.period);
      context.response.writeHead(200, {
        "Content-Type": "application/pdf",
        "Content-Length": pdf.length,
        "Content-Disposition": `attachment; filename="payslip-${found.run.period}-${found.payslip.id}.pdf"`,
        "Cache-Control": "no-store",
      });
      context.response.end(pdf);
    }),
  },
];
