import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Row = Record<string, unknown>;

describe("cost centres", () => {
  it.each([
    [1, 1, 422],
    [1, 3, 422],
    [1, 5, 422],
    [3, 2, 200],
    [5, null, 200],
  ])("moving cost centre %i below %s answers %i", async (id, parent, status) => {
    const answer = await call("PUT", `/api/v1/budgeting/cost-centers/${id}`, {
      code: `C${id}`,
      name: "Moved",
      type: null,
      parentCostCenterId: parent,
      isActive: true,
    });
    expect(answer.status).toBe(status);
  });

  it("keeps a cost centre with others below it or budget lines on it", async () => {
    expect((await call("DELETE", "/api/v1/budgeting/cost-centers/1")).status).toBe(409);
    expect((await call("DELETE", "/api/v1/budgeting/cost-centers/2")).status).toBe(409);
    expect((await call("DELETE", "/api/v1/budgeting/cost-centers/5")).status).toBe(200);
  });

  it("offers every centre as a choice by code and name", async () => {
    const options = await call("GET", "/api/v1/budgeting/cost-centers/form-options");
    expect((options.body.costCenters as Row[])[0]).toEqual({ value: 1, label: "OPS · Operations" });
  });
});

describe("budgets", () => {
  it("sets the seeded budget against the posted entries of its year", async () => {
    const answer = await call("GET", "/api/v1/budgeting/budgets/1/vs-actual");
    const rows = answer.body.rows as Row[];
    const revenue = rows.find((row) => row.ledgerAccountId === 37 && row.period === "2026-11");
    expect(revenue).toMatchObject({ kind: "income", budget: 1500, costCenterId: null });
    expect(revenue?.actual as number).toBeGreaterThan(0);
    expect(revenue?.variance).toBe((revenue?.actual as number) - 1500);
    const supplies = rows.find((row) => row.ledgerAccountId === 29);
    expect(supplies).toMatchObject({ kind: "expense", budget: 200, costCenterId: 2, period: "2026-12" });
  });

  it("creates a budget, saves its lines, approves and locks it, and then refuses changes", async () => {
    const created = await call("POST", "/api/v1/budgeting/budgets", {
      name: "Plan 2027",
      fiscalYear: 2027,
      currency: "eur",
      scope: "company",
    });
    expect(created).toMatchObject({ status: 201, body: { status: "draft", currency: "EUR" } });
    const path = `/api/v1/budgeting/budgets/${String(created.body.id)}`;
    const lines = [{ ledgerAccountId: 27, costCenterId: null, period: "2027-01", budgetedAmount: 1000 }];
    expect((await call("PUT", `${path}/lines`, { lines })).body.lines).toMatchObject(lines);
    expect((await call("POST", `${path}/approve`, {})).body.status).toBe("approved");
    expect((await call("POST", `${path}/approve`, {})).status).toBe(409);
    expect((await call("POST", `${path}/lock`, {})).body.status).toBe("locked");
    expect((await call("PUT", `${path}/lines`, { lines: [] })).status).toBe(409);
  });

  it.each([
    [{ ledgerAccountId: 27, costCenterId: null, period: "2027-13", budgetedAmount: 1 }, 422],
    [{ ledgerAccountId: 9999, costCenterId: null, period: "2027-01", budgetedAmount: 1 }, 422],
    [{ ledgerAccountId: 27, costCenterId: 999, period: "2027-01", budgetedAmount: 1 }, 422],
  ])("refuses the line %o", async (line, status) => {
    expect((await call("PUT", "/api/v1/budgeting/budgets/1/lines", { lines: [line] })).status).toBe(status);
  });

  it("answers 404 for an unknown budget", async () => {
    expect((await call("GET", "/api/v1/budgeting/budgets/999")).status).toBe(404);
  });
});
