import { periodBounds } from "./calendar.js";
import { evaluateFormula, FormulaError, type FormulaValues } from "./formula.js";
import { centsText, parseCents, parseDecimal, toCents } from "./money.js";
import type { StoredComponent, StoredContract, StoredEmployee } from "./seed.js";
import type { StoredPayslip, StoredPayslipLine } from "./store.js";

export const taxBasis =
  "Base salary from each employee's active contract, prorated by calendar days for a part month, " +
  "plus your own payroll components. No statutory tax pack is applied: percentages are taken on the " +
  "taxable gross, and deductions lower net pay only.";

const WEEKS_PER_MONTH = 52 / 12;

export type PayslipInput = {
  employee: StoredEmployee;
  employeeName: string | null;
  /** The employee's contracts; the active one covering the period is used. */
  contracts: StoredContract[];
  components: StoredComponent[];
};

/** The monthly figure of a contract's salary; null without a readable salary. */
export function monthlyEquivalent(
  contract: Pick<StoredContract, "baseSalary" | "salaryPeriod" | "weeklyHours">,
) {
  const salary = parseDecimal(contract.baseSalary);
  if (salary === null) return null;
  if (contract.salaryPeriod === "annual") return salary / 12;
  if (contract.salaryPeriod === "hourly")
    return salary * (parseDecimal(contract.weeklyHours) ?? 0) * WEEKS_PER_MONTH;
  return salary;
}

function overlapDays(contract: StoredContract, first: string, last: string, periodDays: number): number {
  const start = contract.startDate !== null && contract.startDate > first ? contract.startDate : first;
  const end = contract.endDate !== null && contract.endDate < last ? contract.endDate : last;
  if (end < start) return 0;
  const days = (Date.parse(`${end}T00:00:00Z`) - Date.parse(`${start}T00:00:00Z`)) / 86_400_000 + 1;
  return Math.min(periodDays, days);
}

/** One payslip for an employee and a "YYYY-MM" period; ids come from `newId`. */
export function buildPayslip(
  input: PayslipInput,
  period: string,
  runId: number,
  newId: () => number,
): StoredPayslip {
  const bounds = periodBounds(period);
  const periodDays = bounds?.days ?? 30;
  const covering = bounds
    ? input.contracts
        .filter((contract) => contract.status === "active")
        .map((contract) => ({
          contract,
          days: overlapDays(contract, bounds.first, bounds.last, bounds.days),
        }))
        .filter((entry) => entry.days > 0)
        .sort((a, b) => b.days - a.days)[0]
    : undefined;
  const payslip: StoredPayslip = {
    id: newId(),
    runId,
    employeeId: input.employee.id,
    employeeName: input.employeeName,
    contractId: covering?.contract.id ?? null,
    note: null,
    isPartialPeriod: false,
    proratedDays: 0,
    periodDays,
    lines: [],
    grossPay: 0,
    taxableGross: 0,
    totalDeductions: 0,
    netPay: 0,
    employerCost: 0,
  };
  if (!covering) {
    payslip.note = "No active contract covers this period, so nothing is paid.";
    return payslip;
  }
  const { contract, days } = covering;
  payslip.proratedDays = days;
  payslip.isPartialPeriod = days < periodDays;
  const share = days / periodDays;
  const monthly = monthlyEquivalent(contract);
  const baseCents = monthly === null ? 0 : toCents(monthly * share);
  const values: FormulaValues = {
    base: baseCents / 100,
    baseSalary: monthly ?? 0,
    weeklyHours: parseDecimal(contract.weeklyHours) ?? 0,
    daysCovered: days,
    daysInPeriod: periodDays,
  };
  const notes: string[] = [];
  if (monthly === null) notes.push("The contract has no base salary.");
  const lines: StoredPayslipLine[] = [
    {
      id: newId(),
      description: "Base salary",
      type: "earning",
      amount: baseCents,
      appliedRate: null,
      calculationBase: null,
    },
  ];
  let taxable = baseCents;

  const amountOf = (component: StoredComponent, taxableBase: number): StoredPayslipLine | null => {
    const line = (
      amount: number,
      appliedRate: string | null = null,
      calculationBase: number | null = null,
    ) => ({
      id: newId(),
      description: component.name,
      type: component.type,
      amount,
      appliedRate,
      calculationBase,
    });
    if (component.calcMethod === "fixed") {
      const fixed = parseCents(component.rate) ?? 0;
      return line(component.isProrated ? toCents((fixed / 100) * share) : fixed);
    }
    if (component.calcMethod === "percent") {
      const rate = parseDecimal(component.rate) ?? 0;
      return line(toCents(((taxableBase / 100) * rate) / 100), rate.toFixed(2), taxableBase);
    }
    try {
      return line(toCents(evaluateFormula(component.formula ?? "", values)));
    } catch (error) {
      if (!(error instanceof FormulaError)) throw error;
      notes.push(`${component.name}: ${error.message}`);
      return null;
    }
  };

  const applying = input.components.filter((component) => component.isActive && component.isAutomatic);
  const earnings = applying.filter((component) => component.type === "earning");
  // Percentages are taken on the taxable gross, so the other earnings come first.
  for (const component of [
    ...earnings.filter((entry) => entry.calcMethod !== "percent"),
    ...earnings.filter((entry) => entry.calcMethod === "percent"),
  ]) {
    const line = amountOf(component, taxable);
    if (line === null) continue;
    lines.push(line);
    if (component.isTaxable) taxable += line.amount;
  }
  for (const component of applying.filter((entry) => entry.type !== "earning")) {
    const line = amountOf(component, taxable);
    if (line !== null) lines.push(line);
  }
  const sum = (type: StoredPayslipLine["type"]) =>
    lines.filter((line) => line.type === type).reduce((total, line) => total + line.amount, 0);
  payslip.lines = lines;
  payslip.grossPay = sum("earning");
  payslip.taxableGross = taxable;
  payslip.totalDeductions = sum("deduction");
  payslip.netPay = payslip.grossPay - payslip.totalDeductions;
  payslip.employerCost = sum("employer_cost");
  if (payslip.isPartialPeriod) notes.unshift(`Part month: ${days} of ${periodDays} days.`);
  payslip.note = notes.length > 0 ? notes.join(" ") : null;
  return payslip;
}

/** A payslip as the service answers it. */
export function payslipRecord(payslip: StoredPayslip) {
  return {
    id: payslip.id,
    employeeName: payslip.employeeName,
    note: payslip.note,
    isPartialPeriod: payslip.isPartialPeriod,
    proratedDays: payslip.proratedDays,
    periodDays: payslip.periodDays,
    lines: payslip.lines.map((line) => ({
      id: line.id,
      description: line.description,
      type: line.type,
      amount: centsText(line.amount),
      appliedRate: line.appliedRate,
      calculationBase: line.calculationBase === null ? null : centsText(line.calculationBase),
    })),
    grossPay: centsText(payslip.grossPay),
    taxableGross: centsText(payslip.taxableGross),
    totalDeductions: centsText(payslip.totalDeductions),
    netPay: centsText(payslip.netPay),
    employerCost: centsText(payslip.employerCost),
  };
}
