import { describe, expect, it } from "vitest";
import { accountEntries } from "./palette";

describe("account search entries", () => {
  it("open the account and show its number when it has one", () => {
    expect(
      accountEntries([
        { id: 7, name: "Acme", accountNumber: "C-7" },
        { id: 8, name: "Bolt" },
      ]),
    ).toEqual([
      expect.objectContaining({
        id: "account:7",
        hint: "Account · C-7",
        to: "/account/view/$id",
        params: { id: "7" },
      }),
      expect.objectContaining({ id: "account:8", hint: "Account" }),
    ]);
  });

  it("leave out hits the answer gives without a name", () => {
    expect(
      accountEntries([{ id: 9 }, "Acme", null, { id: "10", name: "Cord" }]).map((entry) => entry.id),
    ).toEqual(["account:10"]);
  });
});
