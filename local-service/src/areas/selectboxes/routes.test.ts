import { beforeEach, describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { resetSelectboxes } from "./store.js";

const { call } = signedInServer();
const items = "/api/v1/selectboxes/Ship%20via/items";
const values = async (path = items) =>
  ((await call("GET", path)).body.rows as Array<{ selectboxValue: string }>).map((row) => row.selectboxValue);
const item = (value: string, extra: Record<string, unknown> = {}) => ({
  selectboxCode: "Ship via",
  selectboxValue: value,
  languageCode: "en",
  selectboxName: "Shipping provider",
  selectboxSort: 4,
  isDefault: false,
  isHidden: false,
  ...extra,
});

beforeEach(() => resetSelectboxes());

describe("option lists", () => {
  it("lists a code with a blank in display order, with its languages and name", async () => {
    const answer = await call("GET", items);
    expect(answer.body).toMatchObject({ codeName: "Shipping provider" });
    expect(await values()).toEqual(["PostNL", "DHL", "UPS"]);
    expect(await values("/api/v1/selectboxes/Layout%20sizes/items")).toEqual([]);
  });

  it("adds, changes, orders and removes an item", async () => {
    const added = await call("POST", items, item("FedEx"));
    expect(added.status).toBe(201);
    const id = Number(added.body.id);
    expect((await call("PUT", `/api/v1/selectboxes/${id}`, item("FedEx Express"))).status).toBe(200);
    const ids = ((await call("GET", items)).body.rows as Array<{ id: number }>).map((row) => row.id);
    expect(
      (await call("PUT", "/api/v1/selectboxes/Ship%20via/order", { ids: [...ids].reverse() })).status,
    ).toBe(200);
    expect(await values()).toEqual(["FedEx Express", "UPS", "DHL", "PostNL"]);
    expect((await call("DELETE", `/api/v1/selectboxes/${id}`)).status).toBe(200);
    expect(await values()).toEqual(["UPS", "DHL", "PostNL"]);
  });

  it.each([
    ["an empty value", item("  "), { selectboxValue: "Enter a value." }],
    ["a value the list holds", item("dhl"), { selectboxValue: "This option already exists." }],
    ["an unknown language", item("GLS", { languageCode: "xx" }), { languageCode: "Choose a language." }],
  ])("refuses %s by field", async (_name, body, errors) => {
    const answer = await call("POST", items, body);
    expect(answer.status).toBe(422);
    expect(answer.body.errors).toEqual(errors);
  });

  it("keeps one default per list and language", async () => {
    await call("POST", items, item("GLS", { isDefault: true }));
    await call("PUT", "/api/v1/selectboxes/5", item("PostNL", { isDefault: true }));
    const rows = (await call("GET", items)).body.rows as Array<{
      selectboxValue: string;
      isDefault: boolean;
    }>;
    expect(rows.filter((row) => row.isDefault).map((row) => row.selectboxValue)).toEqual(["PostNL"]);
  });

  it("refuses an order that leaves an item out, and the removal of a system item", async () => {
    expect((await call("PUT", "/api/v1/selectboxes/Ship%20via/order", { ids: [5, 6] })).status).toBe(422);
    expect((await call("DELETE", "/api/v1/selectboxes/2")).status).toBe(422);
  });

  it("renames a known list and answers 404 for an unknown code", async () => {
    expect(await call("PUT", "/api/v1/selectboxes/colours/name", { name: " Shades " })).toEqual({
      status: 200,
      body: { code: "colours", name: "Shades" },
    });
    expect((await call("GET", "/api/v1/selectboxes/colours/items")).body.codeName).toBe("Shades");
    expect((await call("PUT", "/api/v1/selectboxes/nowhere/name", { name: "X" })).status).toBe(404);
    expect((await call("PUT", "/api/v1/selectboxes/colours/name", { name: "  " })).status).toBe(422);
  });
});
