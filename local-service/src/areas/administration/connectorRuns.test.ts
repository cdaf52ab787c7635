import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, fetchFile } = signedInServer();

// eslint-disable-next-line @typescript-eslint/no-explicit-any
const read = async (path: string): Promise<any> => (await call("GET", path)).body;
const ids = (answer: { rows: Array<{ id: number }> }) => answer.rows.map((row) => row.id);

describe("connector run log report", () => {
  it.each([
    ["", [1, 2, 3]],
    ["?type=all", [1, 2, 3]],
    ["?type=quickbooks", [2]],
    ["?dateFrom=2026-12-14", [1]],
    ["?dateTo=2026-12-13", [2]],
    ["?type=woo_commerce&dateFrom=2026-12-01&dateTo=2026-12-13", []],
  ])("%s lists runs %j", async (query, expected) => {
    expect(ids(await read(`/api/v1/report/integration-connectors${query}`))).toEqual(expected);
  });

  it("names the types it has and exports the runs shown", async () => {
    expect((await read("/api/v1/report/integration-connectors")).integrationTypes).toEqual([
      "all",
      "woo_commerce",
      "quickbooks",
      "pipedrive",
    ]);
    const file = await fetchFile("/api/v1/report/integration-connectors/export?type=quickbooks&format=csv");
    expect(file.status).toBe(200);
    const lines = (await file.text()).trim().split("\n");
    expect(lines).toHaveLength(2);
    expect(lines[1]).toContain("QuickBooks");
  });
});
