import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { companyWork, isRunning } from "../projects/store.js";

const { call } = signedInServer();

describe("invoicing hours logged on projects", () => {
  it("fills the invoice lines from project hours, and refuses hours already billed", async () => {
    const open = companyWork(1).entries.filter(
      (entry) => entry.billable && !entry.billed && entry.customerId !== null && !isRunning(entry),
    );
    const first = open[0];
    expect(first).toBeDefined();
    if (first === undefined || first.customerId === null) return;
    const same = open.filter((entry) => entry.customerId === first.customerId).slice(0, 2);
    const answer = await call(
      "GET",
      `/api/v1/timesheet-invoice/prefill?accountId=${first.customerId}&timesheetIds=${same.map((entry) => entry.id).join(",")}&grouping=entry`,
    );
    expect(answer.status).toBe(200);
    const lines = answer.body.lines as Array<{ quantity: string; timesheetIds: string }>;
    expect(lines.map((line) => line.timesheetIds)).toEqual(same.map((entry) => String(entry.id)));
    expect(Number(lines[0]?.quantity)).toBeCloseTo((first.minutes ?? 0) / 60, 5);

    const billed = companyWork(1).entries.find((entry) => entry.billed && entry.customerId !== null);
    if (billed === undefined) return;
    const refused = await call(
      "GET",
      `/api/v1/timesheet-invoice/prefill?accountId=${billed.customerId}&timesheetIds=${billed.id}`,
    );
    expect(refused.status).toBe(422);
  });
});
