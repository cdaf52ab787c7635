import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { parsePeriod } from "./period.js";

const { call } = signedInServer();

const raise = (period: string, offset: number) =>
  call("POST", "/api/v1/society/demand-runs", { period, offset });

describe("demand-run periods", () => {
  it.each([
    ["2026/07", ["2026-07"], "Jul 2026"],
    ["2026/11-2027/01", ["2026-11", "2026-12", "2027-01"], "Nov 2026 – Jan 2027"],
  ])("reads %s", (text, months, label) => {
    expect(parsePeriod(text)).toEqual({ months, label });
  });

  it.each(["Q3", "2026/13", "2026/9", "2026/09-2026/07", "2026/01-2028/01", ""])("refuses %j", (text) => {
    expect(parsePeriod(text)).toBeNull();
  });
});

describe("demand runs", () => {
  it("previews a range: households with a charge, the total over its months, those without", async () => {
    const answer = await call(
      "GET",
      `/api/v1/society/demand-runs/preview?period=${encodeURIComponent("2026/07-2026/08")}`,
    );
    expect(answer.body).toMatchObject({
      period: { label: "Jul 2026 – Aug 2026", months: 2 },
      households: 250,
      noRate: 12,
      batchSize: 100,
    });
    const bad = await call("GET", "/api/v1/society/demand-runs/preview?period=Q3");
    expect(bad.status).toBe(422);
  });

  it("raises in batches of 100 and skips every household on a second run", async () => {
    const answers = [await raise("2026/11", 0), await raise("2026/11", 100), await raise("2026/11", 200)];
    expect(
      answers.map((answer) => [answer.body.raised, answer.body.processed, answer.body.remaining]),
    ).toEqual([
      [100, 100, 150],
      [100, 200, 50],
      [50, 250, 0],
    ]);
    const again = await raise("2026/11", 0);
    expect(again.body).toMatchObject({ raised: 0, skipped: 100, processed: 100 });
    const plan = await call(
      "GET",
      `/api/v1/society/demand-runs/reversal-plan?period=${encodeURIComponent("2026/11")}`,
    );
    expect(plan.body).toMatchObject({ invoices: 250, paid: [] });
    const undone = await call(
      "DELETE",
      `/api/v1/society/demand-runs?period=${encodeURIComponent("2026/11")}`,
    );
    expect(undone.body).toEqual({ reversed: 250 });
    expect((await raise("2026/11", 0)).body).toMatchObject({ raised: 100 });
  });

  it("refuses to undo a period with paid invoices and lists their numbers", async () => {
    const plan = await call(
      "GET",
      `/api/v1/society/demand-runs/reversal-plan?period=${encodeURIComponent("2026/10")}`,
    );
    expect(plan.body).toMatchObject({ period: { label: "Oct 2026" }, invoices: 250 });
    expect(plan.body.paid).toHaveLength(7);
    const undone = await call(
      "DELETE",
      `/api/v1/society/demand-runs?period=${encodeURIComponent("2026/10")}`,
    );
    expect(undone.status).toBe(409);
  });

  it("fails or stalls the batch a test asks for, once", async () => {
    await call("POST", "/__test/society/demand-run-trouble", {
      offset: 100,
      kind: "fail",
      message: "Ledger locked.",
    });
    await call("POST", "/__test/society/demand-run-trouble", { offset: 0, kind: "stall" });
    expect((await raise("2026/12", 0)).body).toMatchObject({ raised: 0, processed: 0, remaining: 250 });
    expect((await raise("2026/12", 0)).body).toMatchObject({ raised: 100, processed: 100 });
    expect(await raise("2026/12", 100)).toMatchObject({ status: 500, body: { message: "Ledger locked." } });
    expect((await raise("2026/12", 100)).body).toMatchObject({ raised: 100, processed: 200 });
  });
});
