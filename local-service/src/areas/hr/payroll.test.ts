import { describe, expect, it } from "vitest";
import { buildPayslip, payslipRecord } from "./payroll.js";
import {
  componentSeed as seededComponents,
  type StoredComponent,
  type StoredContract,
  type StoredEmployee,
} from "./seed.js";

const employee: StoredEmployee = {
  id: 1,
  accountContactId: 1,
  employeeNumber: "E-1",
  employmentType: "permanent",
  departmentId: null,
  hireDate: null,
  status: "active",
};

const contract = (fields: Partial<StoredContract> = {}): StoredContract => ({
  id: 7,
  employeeId: 1,
  type: null,
  status: "active",
  startDate: "2026-01-01",
  endDate: null,
  weeklyHours: "40",
  baseSalary: "3000.00",
  salaryPeriod: "monthly",
  currency: null,
  payrollCountry: null,
  costCenterId: null,
  note: null,
  ...fields,
});

/** The seeded allowance, pension and employer pension. */
function componentSeed(): [StoredComponent, StoredComponent, StoredComponent] {
  const [allowance, pension, employer] = seededComponents();
  if (!allowance || !pension || !employer) throw new Error("The seed has three components.");
  return [allowance, pension, employer];
}

function slip(contracts: StoredContract[], components: StoredComponent[] = [], period = "2026-04") {
  let id = 0;
  return payslipRecord(
    buildPayslip({ employee, employeeName: "Ann Lee", contracts, components }, period, 1, () => ++id),
  );
}

describe("payslip calculation", () => {
  it.each([
    ["monthly", "3000.00", "40", "3000.00"],
    ["annual", "36000.00", "40", "3000.00"],
    ["hourly", "20.00", "30", "2600.00"],
  ] as const)(
    "a %s salary of %s at %s hours pays %s a month",
    (salaryPeriod, baseSalary, weeklyHours, gross) => {
      const answer = slip([contract({ salaryPeriod, baseSalary, weeklyHours })]);
      expect(answer.grossPay).toBe(gross);
      expect(answer.isPartialPeriod).toBe(false);
    },
  );

  it("prorates the base and a prorated allowance for a contract starting mid-month, and not a one-off", () => {
    const [allowance, pension, employer] = componentSeed();
    const bonus = { ...allowance, id: 9, name: "Bonus", rate: "100.00", isProrated: false, isTaxable: true };
    const answer = slip([contract({ startDate: "2026-04-16" })], [allowance, bonus, pension, employer]);
    expect(answer).toMatchObject({ isPartialPeriod: true, proratedDays: 15, periodDays: 30 });
    expect(answer.lines.map((line) => [line.description, line.amount])).toEqual([
      ["Base salary", "1500.00"],
      ["Travel allowance", "75.00"],
      ["Bonus", "100.00"],
      ["Pension", "80.00"],
      ["Employer pension", "120.00"],
    ]);
    // The allowance is not taxable, so the percentage takes 5 % of base and bonus only.
    expect(answer.lines[3]).toMatchObject({ appliedRate: "5.00", calculationBase: "1600.00" });
    expect(answer).toMatchObject({
      grossPay: "1675.00",
      taxableGross: "1600.00",
      netPay: "1595.00",
      employerCost: "120.00",
    });
  });

  it("pays nothing and says why without a contract covering the period", () => {
    const answer = slip([contract({ endDate: "2026-03-31" }), contract({ status: "draft" })]);
    expect(answer.grossPay).toBe("0.00");
    expect(answer.note).toBe("No active contract covers this period, so nothing is paid.");
  });

  it("notes a formula that cannot be computed instead of failing the run", () => {
    const [, , employer] = componentSeed();
    const broken = { ...employer, formula: "base / (daysCovered - daysInPeriod)" };
    const answer = slip([contract()], [broken]);
    expect(answer.lines).toHaveLength(1);
    expect(answer.note).toBe("Employer pension: The formula divides by zero.");
  });
});
