import { describe, expect, it } from "vitest";
import { baseSalaryText, contractBody, contractTypeLabel, emptyContractForm } from "./contractBody";

const filled = {
  ...emptyContractForm,
  employeeId: "3",
  type: "part-time",
  status: "active",
  startDate: "2026-01-01",
  baseSalary: "2500.50",
  weeklyHours: "20",
  costCenterId: "1",
};

describe("contract payload", () => {
  it("sends the employee only when creating", () => {
    expect(contractBody(filled, true)).toHaveProperty("employeeId", "3");
    expect(contractBody(filled, false)).not.toHaveProperty("employeeId");
  });

  it("sends empty fields as null and keeps status and period set", () => {
    expect(contractBody({ ...emptyContractForm, employeeId: "3", note: "  " }, true)).toEqual({
      employeeId: "3",
      type: null,
      status: "draft",
      startDate: null,
      endDate: null,
      weeklyHours: null,
      baseSalary: null,
      salaryPeriod: "monthly",
      currency: null,
      payrollCountry: null,
      costCenterId: null,
      note: null,
    });
  });

  it("keeps typed texts as typed", () => {
    expect(contractBody(filled, false)).toMatchObject({
      baseSalary: "2500.50",
      weeklyHours: "20",
      type: "part-time",
    });
  });
});

describe("base salary cell", () => {
  const money = (value: string) => `€ ${value}`;
  it.each([
    [null, "—"],
    ["", "—"],
    ["2000.00", "€ 2000.00 per month"],
  ])("%s shows %s", (salary, expected) => {
    expect(baseSalaryText(salary, "per month", money)).toBe(expected);
  });
});

describe("contract type label", () => {
  it.each([
    ["permanent", "Permanent"],
    ["fixed-term", "Fixed term"],
    ["CEO contract", "CEO contract"],
  ])("%j shows as %j", (type, label) => {
    expect(contractTypeLabel(type)).toBe(label);
  });
});
