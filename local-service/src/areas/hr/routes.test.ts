import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { hr } from "./store.js";

const { call, fetchFile, url } = signedInServer();

type Row = Record<string, unknown>;
const rows = (body: Row, key: string) => body[key] as Row[];

describe("employees, departments and contracts", () => {
  it("creates an employee from a contact once, and names it after the contact", async () => {
    const created = await call("POST", "/api/v1/hrm/employees", {
      accountContactId: 10,
      employeeNumber: "E-010",
      employmentType: "fixed_term",
      departmentId: null,
      hireDate: null,
    });
    expect(created.status).toBe(201);
    expect(created.body).toMatchObject({ employeeNumber: "E-010", status: "active" });
    expect(typeof created.body.name).toBe("string");
    const again = await call("POST", "/api/v1/hrm/employees", { accountContactId: 10 });
    expect(again).toMatchObject({ status: 422, body: { message: "This person is already an employee." } });
  });

  it.each([
    [1, 3, 422],
    [2, 2, 422],
    [3, 4, 200],
    [2, null, 200],
  ])("moving department %i below %s answers %i", async (id, parent, status) => {
    const answer = await call("PUT", `/api/v1/hrm/departments/${id}`, {
      name: "Moved",
      code: null,
      parentDepartmentId: parent,
    });
    expect(answer.status).toBe(status);
  });

  it("keeps a contract with its employee and reads an hourly salary as a monthly figure", async () => {
    const body = {
      type: null,
      status: "active",
      startDate: "2026-01-01",
      endDate: null,
      weeklyHours: "30",
      baseSalary: "20",
      salaryPeriod: "hourly",
      currency: null,
      payrollCountry: null,
      costCenterId: null,
      note: null,
    };
    const created = await call("POST", "/api/v1/hrm/contracts", { ...body, employeeId: 2 });
    expect(created.body).toMatchObject({ employeeId: 2, monthlyEquivalent: "2600.00" });
    const id = created.body.id as number;
    expect((await call("PUT", `/api/v1/hrm/contracts/${id}`, { ...body, employeeId: 1 })).status).toBe(422);
    expect(
      (await call("PUT", `/api/v1/hrm/contracts/${id}`, { ...body, payrollCountry: "DE" })).body,
    ).toMatchObject({
      message: "No tax rules exist for this country.",
    });
    const filtered = await call("GET", "/api/v1/hrm/contracts?employeeId=2");
    expect(rows(filtered.body, "contracts").every((contract) => contract.employeeId === 2)).toBe(true);
  });
});

describe("expense claims", () => {
  it("goes from draft to reimbursed, posting only what has an account", async () => {
    const claim = await call("POST", "/api/v1/hrm/expense-claims", { employeeId: 1, title: "Trip" });
    const id = claim.body.id as number;
    const line = await call("POST", `/api/v1/hrm/expense-claims/${id}/lines`, {
      description: "Taxi",
      spentOn: "2026-03-02",
      amount: "42.50",
      taxAmount: "0",
      ledgerAccountId: null,
    });
    expect(line.status).toBe(201);
    const form = new FormData();
    form.append(
      "file",
      new Blob([new Uint8Array([0x25, 0x50, 0x44, 0x46])], { type: "application/pdf" }),
      "taxi receipt.pdf",
    );
    const attached = await call(
      "POST",
      `/api/v1/hrm/expense-claim-lines/${line.body.id as number}/receipt`,
      form,
    );
    const receipt = attached.body.receipt as { downloadUrl: string; fileName: string };
    expect(receipt.fileName).toBe("taxi_receipt.pdf");
    expect((await fetch(url(receipt.downloadUrl))).status).toBe(200);

    const move = (action: string) => call("POST", `/api/v1/hrm/expense-claims/${id}/transition`, { action });
    expect((await move("submit")).body).toMatchObject({
      status: "submitted",
      isEditable: false,
      totalAmount: "42.50",
    });
    expect((await move("approve")).body).toMatchObject({ status: "approved", journalId: null });
    expect((await move("reimburse")).body).toMatchObject({
      status: "reimbursed",
      reimbursementJournalId: null,
    });
    expect((await move("submit")).status).toBe(409);
    expect((await call("DELETE", `/api/v1/hrm/expense-claims/${id}`)).status).toBe(409);
  });

  it("refuses a receipt that is neither an image nor a PDF", async () => {
    const claim = await call("POST", "/api/v1/hrm/expense-claims", { employeeId: 1, title: null });
    const line = await call("POST", `/api/v1/hrm/expense-claims/${claim.body.id as number}/lines`, {
      description: "Lunch",
      spentOn: "2026-03-02",
      amount: "10",
      taxAmount: "0",
      ledgerAccountId: 3,
    });
    const form = new FormData();
    form.append("file", new Blob(["<script>"], { type: "text/html" }), "x.html");
    const answer = await call(
      "POST",
      `/api/v1/hrm/expense-claim-lines/${line.body.id as number}/receipt`,
      form,
    );
    expect(answer).toMatchObject({
      status: 422,
      body: { message: "Attach the receipt as an image or a PDF." },
    });
  });
});

describe("leave", () => {
  it("counts working days around a holiday and keeps the count when a holiday comes later", async () => {
    await call("POST", "/api/v1/hrm/public-holidays", { date: "2026-05-01", name: "Labour Day" });
    const body = {
      employeeId: 1,
      leaveTypeId: 1,
      startDate: "2026-04-27",
      endDate: "2026-05-05",
      quantity: null,
      reason: null,
    };
    const first = await call("POST", "/api/v1/hrm/leave-requests", body);
    expect(first.body).toMatchObject({ quantity: "6.00", status: "submitted" });
    await call("POST", "/api/v1/hrm/public-holidays", { date: "2026-05-04", name: null });
    const requests = rows((await call("GET", "/api/v1/hrm/leave-requests")).body, "leaveRequests");
    expect(requests.find((request) => request.id === first.body.id)?.quantity).toBe("6.00");
    expect(
      (await call("POST", "/api/v1/hrm/leave-requests", { ...body, quantity: "0.5" })).body.quantity,
    ).toBe("0.50");
  });

  it("grants one period per run to every employee still employed and shows it in the balances", async () => {
    const first = await call("POST", "/api/v1/hrm/leave-balances/accrue", { year: 2026 });
    expect(first.body).toEqual({ granted: 3 });
    await call("POST", "/api/v1/hrm/leave-balances/accrue", { year: 2026 });
    const balances = rows((await call("GET", "/api/v1/hrm/leave-balances?year=2026")).body, "balances");
    expect(balances.find((balance) => balance.employeeId === 1)).toMatchObject({
      accrued: "4.16",
      available: "4.16",
    });
  });

  it.each([
    ["approve", "submitted", 200],
    ["cancel", "approved", 200],
    ["approve", "cancelled", 409],
  ])("decides %s on a %s request with %i", async (decision, from, status) => {
    const made = await call("POST", "/api/v1/hrm/leave-requests", {
      employeeId: 2,
      leaveTypeId: 1,
      startDate: "2026-06-01",
      endDate: "2026-06-01",
      quantity: null,
      reason: null,
    });
    const request = hr.leaveRequests.find((entry) => entry.id === made.body.id);
    if (request) request.status = from;
    expect(
      (await call("POST", `/api/v1/hrm/leave-requests/${made.body.id as number}/decide`, { decision }))
        .status,
    ).toBe(status);
  });
});

describe("pay runs and components", () => {
  it("runs a month from draft to paid and reports a posting that reached no ledger", async () => {
    const run = await call("POST", "/api/v1/hrm/pay-runs", { period: "2026-04", name: null, payDate: null });
    const id = run.body.id as number;
    const act = (action: string) => call("POST", `/api/v1/hrm/pay-runs/${id}/${action}`, {});
    expect((await act("approve")).status).toBe(409);
    const calculated = await act("calculate");
    expect(calculated.body).toMatchObject({ status: "calculated", employeeCount: 3, postedToLedger: true });
    await act("approve");
    expect((await act("post")).body).toMatchObject({
      status: "posted",
      journalId: null,
      postedToLedger: false,
    });
    expect((await act("mark-paid")).body).toMatchObject({ status: "paid" });

    const payslipId = (calculated.body.payslips as Row[])[0]?.id as number;
    const pdf = await fetchFile(`/api/v1/hrm/payslips/${payslipId}/pdf`);
    expect(pdf.headers.get("content-type")).toBe("application/pdf");
    expect(pdf.headers.get("content-disposition")).toMatch(
      /^attachment; filename="payslip-2026-04-\d+\.pdf"$/,
    );
    expect(
      Buffer.from(await pdf.arrayBuffer())
        .subarray(0, 5)
        .toString(),
    ).toBe("%PDF-");
  });

  it("posts with a journal once the ledger is mapped", async () => {
    hr.payrollLedgerMapped = true;
    const run = await call("POST", "/api/v1/hrm/pay-runs", { period: "2026-05" });
    for (const action of ["calculate", "approve"])
      await call("POST", `/api/v1/hrm/pay-runs/${run.body.id as number}/${action}`, {});
    const posted = await call("POST", `/api/v1/hrm/pay-runs/${run.body.id as number}/post`, {});
    expect(posted.body).toMatchObject({ postedToLedger: true });
    expect(posted.body.journalId).not.toBeNull();
  });

  it("checks a formula when a component is saved and keeps the rate of any method", async () => {
    const base = {
      name: "Meal",
      code: null,
      type: "earning",
      rate: "",
      ledgerAccountId: null,
      isTaxable: true,
      isAutomatic: true,
      isProrated: false,
      isActive: true,
    };
    const bad = await call("POST", "/api/v1/hrm/payroll/components", {
      ...base,
      calcMethod: "formula",
      formula: "base * bonus",
    });
    expect(bad).toMatchObject({ status: 422, body: { message: 'Unknown name "bonus" in the formula.' } });
    const fixed = await call("POST", "/api/v1/hrm/payroll/components", {
      ...base,
      calcMethod: "fixed",
      formula: "base",
    });
    expect(fixed.body).toMatchObject({ rate: "0", formula: null });
  });
});
