import { beforeEach, describe, expect, it } from "vitest";
import { useTestServer } from "../../testing/testServer.js";
import { demoUser } from "../users/store.js";

const service = useTestServer();
let auth: Record<string, string>;

beforeEach(async () => {
  const response = await fetch(`${service.base}/api/security/authentication_token`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ email: demoUser.email, password: demoUser.password }),
  });
  auth = { Authorization: `Bearer ${((await response.json()) as { token: string }).token}` };
});

type ListAnswer = {
  rows: Array<Record<string, unknown>>;
  pagination: { page: number; pageSize: number; total: number };
  sortState: { sort: string; direction: string };
};

async function list(query: string): Promise<ListAnswer> {
  const response = await fetch(`${service.base}/api/v1/demo-records?${query}`, { headers: auth });
  expect(response.status).toBe(200);
  return (await response.json()) as ListAnswer;
}

describe("the sample list", () => {
  it("pages and sorts", async () => {
    const answer = await list("page=2&pageSize=10&sort=balance&direction=desc");
    expect(answer.pagination).toEqual({ page: 2, pageSize: 10, total: 320 });
    expect(answer.rows).toHaveLength(10);
    const balances = answer.rows.map((row) => row.balance as number);
    expect([...balances].sort((a, b) => b - a)).toEqual(balances);
    expect(answer.sortState).toEqual({ sort: "balance", direction: "desc" });
  });

  it.each([
    ["search", "search=ref-0007", 1],
    ["search in one field", "search=amsterdam&searchField=name", 0],
    ["contains", `filters=${encodeURIComponent('[{"f":"name","op":"contains","v":"alder"}]')}`, 27],
    ["in", `filters=${encodeURIComponent('[{"f":"status","op":"in","vs":["active","inactive"]}]')}`, 213],
    ["unknown", `filters=${encodeURIComponent('[{"f":"note","op":"unknown"}]')}`, 64],
    ["unreadable filters", "filters=%5B%7B", 320],
  ])("%s", async (_case, query, total) => {
    expect((await list(query)).pagination.total).toBe(total);
  });

  it("asks for a signed-in user", async () => {
    expect((await fetch(`${service.base}/api/v1/demo-records`)).status).toBe(401);
  });
});

describe("list settings", () => {
  const path = () => `${service.base}/api/v1/list-settings/${encodeURIComponent("documents-invoice")}`;

  it("answers the default record, then what was written, per user and key", async () => {
    expect(await (await fetch(path(), { headers: auth })).json()).toEqual({
      key: "documents-invoice",
      settings: { columns: [], showTotals: false, savedFilters: {} },
    });
    const settings = {
      columns: [{ key: "name", visible: false }],
      showTotals: true,
      savedFilters: { mine: "[]" },
    };
    const put = await fetch(path(), {
      method: "PUT",
      headers: { ...auth, "Content-Type": "application/json" },
      body: JSON.stringify(settings),
    });
    expect(put.status).toBe(200);
    expect(
      ((await (await fetch(path(), { headers: auth })).json()) as { settings: unknown }).settings,
    ).toEqual(settings);
  });

  it("refuses a record of the wrong shape and a caller without a token", async () => {
    const bad = await fetch(path(), {
      method: "PUT",
      headers: { ...auth, "Content-Type": "application/json" },
      body: JSON.stringify({ columns: "x" }),
    });
    expect(bad.status).toBe(422);
    expect((await fetch(path())).status).toBe(401);
  });
});

describe("address register", () => {
  it.each([
    ["US", "10001", [{ city: "New York", state: "New York" }]],
    ["nl", "1011 ab", [{ city: "Amsterdam", state: "Noord-Holland" }]],
    ["IN", "560100", expect.arrayContaining([{ city: "Hebbagodi", state: "Karnataka" }])],
    ["US", "99999", []],
  ])("postal code %s %s", async (country, code, places) => {
    const response = await fetch(
      `${service.base}/api/v1/register/postal-code?country=${encodeURIComponent(country)}&code=${encodeURIComponent(code)}`,
    );
    expect(((await response.json()) as { places: unknown }).places).toEqual(places);
  });

  it("gives a country's states and format, or none", async () => {
    const us = (await (await fetch(`${service.base}/api/v1/register/states?country=US`)).json()) as {
      states: string[];
      format: { postalCodeType: string };
    };
    expect(us.states).toContain("Texas");
    expect(us.format.postalCodeType).toBe("zip");
    expect(await (await fetch(`${service.base}/api/v1/register/states?country=ZZ`)).json()).toEqual({
      states: [],
      format: null,
    });
  });
});
