import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { isoDay } from "./pipelineStore.js";

const { call } = signedInServer();

describe("forecast", () => {
  it("groups open deals by month, keeps undated ones apart and counts wins", async () => {
    const answer = await call("GET", "/api/v1/crm/forecast?pipelineId=1");
    expect(answer.status).toBe(200);
    const body = answer.body as {
      periods: Array<{ period: string; weighted: number; committed: number }>;
      undated: unknown;
      totals: { count: number };
      snapshot: unknown;
    };
    expect(body.periods.find((row) => row.period === isoDay(20).slice(0, 7))?.weighted).toBeGreaterThan(0);
    expect(body.undated).toEqual({ count: 1, weighted: 6000, bestCase: 8000 });
    expect(body.totals.count).toBe(3);
    expect(body.snapshot).toBeNull();
  });

  it("answers the chosen snapshot and none for an unknown date", async () => {
    const dates = (await call("GET", "/api/v1/crm/forecast")).body.snapshotDates as string[];
    expect(dates).toContain(isoDay(-28));
    const chosen = await call("GET", `/api/v1/crm/forecast?compareTo=${isoDay(-28)}`);
    expect(chosen.body.snapshot).toEqual({ periods: expect.arrayContaining([expect.anything()]) });
    expect((await call("GET", "/api/v1/crm/forecast?compareTo=1999-01-01")).body.snapshot).toBeNull();
  });
});
