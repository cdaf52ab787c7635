import { describe, expect, it } from "vitest";
import { createNewChoice, feedAccountChoice, ignoreChoice, isUndecided, mappingOf } from "./feedAccounts";

describe("feed accounts", () => {
  it.each([
    [{ ignored: false, bankAccountId: null }, true, null],
    [{ ignored: true, bankAccountId: null }, false, ignoreChoice],
    [{ ignored: false, bankAccountId: "3" }, false, "3"],
    [{ ignored: true, bankAccountId: "3" }, false, ignoreChoice],
  ])("%j is undecided: %s, shown as %s", (account, undecided, choice) => {
    expect(isUndecided(account)).toBe(undecided);
    expect(feedAccountChoice(account)).toBe(choice);
  });

  it.each([
    [createNewChoice, { bankAccountId: null, createBankAccount: true, ignore: false }],
    [ignoreChoice, { bankAccountId: null, createBankAccount: false, ignore: true }],
    ["12", { bankAccountId: "12", createBankAccount: false, ignore: false }],
  ])("choosing %s sends %j", (choice, mapping) => {
    expect(mappingOf(choice)).toEqual(mapping);
  });
});
