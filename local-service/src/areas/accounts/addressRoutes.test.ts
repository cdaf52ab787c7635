import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Entry = { id: number; addressType: string; city: string | null; isDefault: boolean };
const book = async (accountId: number) =>
  (await call("GET", `/api/v1/accounts/${accountId}/addresses`)).body.addresses as Entry[];

describe("account addresses", () => {
  it("starts from the account's billing address as the default", async () => {
    expect(await book(1)).toEqual([
      expect.objectContaining({ addressType: "billing", city: "Berlin", isDefault: true }),
    ]);
  });

  it("adds, edits, makes default and deletes, with one default per type", async () => {
    const first = await call("POST", "/api/v1/accounts/1/addresses", {
      addressType: "shipping",
      city: "Hamburg",
      countryCode: "DE",
    });
    const second = await call("POST", "/api/v1/accounts/1/addresses", {
      addressType: "shipping",
      city: "Bremen",
      countryCode: "DE",
    });
    const defaults = async () =>
      (await book(1))
        .filter((entry) => entry.addressType === "shipping" && entry.isDefault)
        .map((entry) => entry.city);
    expect(await defaults()).toEqual(["Hamburg"]);
    expect(
      (await call("PATCH", `/api/v1/accounts/1/addresses/${String(second.body.id)}/set-default`)).status,
    ).toBe(200);
    expect(await defaults()).toEqual(["Bremen"]);
    expect(
      (
        await call("PUT", `/api/v1/accounts/1/addresses/${String(first.body.id)}`, {
          addressType: "other",
          city: "Kiel",
          countryCode: "DE",
        })
      ).status,
    ).toBe(200);
    expect((await call("DELETE", `/api/v1/accounts/1/addresses/${String(first.body.id)}`)).status).toBe(200);
    expect((await book(1)).map((entry) => entry.city)).toEqual(["Berlin", "Bremen"]);
  });

  it.each([
    [{ addressType: "home", city: "Kiel", countryCode: "DE" }, "addressType"],
    [{ addressType: "other", city: "Kiel", countryCode: "XX" }, "countryCode"],
    [{ addressType: "other", countryCode: "DE" }, "street"],
  ])("refuses %j with an error on %s", async (body, field) => {
    const answer = await call("POST", "/api/v1/accounts/1/addresses", body);
    expect(answer.status).toBe(422);
    expect(Object.keys(answer.body.errors as object)).toEqual([field]);
  });
});
