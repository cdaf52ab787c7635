import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

describe("dashboard layouts", () => {
  it("stores the order and hidden keys and keeps the available ones", async () => {
    const stored = await call("PUT", "/api/v1/dashboard/home/layout", {
      order: ["cash", "invoices"],
      hidden: ["invoices"],
    });
    expect(stored.body).toMatchObject({ order: ["cash", "invoices"], hidden: ["invoices"] });
    expect((await call("GET", "/api/v1/dashboard/home/layout")).body.available).toHaveLength(9);
    expect((await call("PUT", "/api/v1/dashboard/home/layout", { order: "cash" })).status).toBe(422);
  });
});
