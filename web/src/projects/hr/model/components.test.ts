import { describe, expect, it } from "vitest";
import { componentBody, newComponentForm } from "./components";
import { leaveRequestBody, leaveTypeBody, newLeaveTypeForm, leaveDecisions } from "./leave";

describe("component payload", () => {
  it("switching from formula to fixed sends the formula as null and keeps the rate", () => {
    const body = componentBody({
      ...newComponentForm,
      calcMethod: "fixed",
      formula: "min(base * 0.08, 200)",
      rate: "75",
    });
    expect(body).toMatchObject({ calcMethod: "fixed", formula: null, rate: "75" });
  });

  it.each([
    ["", "0"],
    [" ", "0"],
    ["7.5", "7.5"],
  ])("a percentage rate of %j is sent as %j", (rate, sent) => {
    expect(componentBody({ ...newComponentForm, calcMethod: "percent", rate }).rate).toBe(sent);
  });

  it("a deduction keeps its hidden taxable flag, and every flag goes as it stands", () => {
    const body = componentBody({
      ...newComponentForm,
      type: "deduction",
      calcMethod: "percent",
      isTaxable: false,
      isProrated: true,
    });
    expect(body).toMatchObject({ isTaxable: false, isProrated: true, isAutomatic: true, isActive: true });
  });

  it("a new component is a taxable fixed earning for everyone", () => {
    expect(componentBody(newComponentForm)).toEqual({
      name: "",
      code: null,
      type: "earning",
      calcMethod: "fixed",
      rate: "0",
      formula: null,
      ledgerAccountId: null,
      isTaxable: true,
      isAutomatic: true,
      isProrated: false,
      isActive: true,
    });
  });
});

describe("leave payloads", () => {
  it("a new leave type is counted in days, paid, at 0.00 and with no carry-over", () => {
    expect(leaveTypeBody({ ...newLeaveTypeForm, name: "Annual" })).toEqual({
      name: "Annual",
      unit: "days",
      isPaid: true,
      accrualRatePerPeriod: "0.00",
      maxCarryover: null,
    });
  });

  it("an edited unpaid type stays unpaid", () => {
    expect(leaveTypeBody({ ...newLeaveTypeForm, isPaid: false, maxCarryover: "5" })).toMatchObject({
      isPaid: false,
      maxCarryover: "5",
    });
  });

  it.each([
    ["", null],
    ["0.5", "0.5"],
  ])("a quantity of %j is sent as %j", (quantity, sent) => {
    const form = {
      employeeId: "1",
      leaveTypeId: "2",
      startDate: "2026-04-27",
      endDate: "2026-05-05",
      quantity,
      reason: "",
    };
    expect(leaveRequestBody(form).quantity).toBe(sent);
  });

  it.each([
    ["submitted", ["approve", "reject", "cancel"]],
    ["approved", ["cancel"]],
    ["rejected", []],
  ])("a %s request offers %j", (status, decisions) => {
    expect(leaveDecisions(status)).toEqual(decisions);
  });
});
