import { describe, expect, it } from "vitest";
import { keyLabel, optionLabel } from "./keyLabel";

describe("keyLabel", () => {
  it.each([
    ["export", "Export"],
    ["fixed_assets", "Fixed assets"],
    ["procureToPay", "Procure to pay"],
    ["user.invite-sent", "User invite sent"],
    ["  ", ""],
    ["", ""],
  ])("%j reads %j", (key, label) => {
    expect(keyLabel(key)).toBe(label);
  });
});

describe("optionLabel", () => {
  const methods = [
    { value: "bank_transfer", label: "Bank transfer" },
    { value: "credit_card", label: "Credit card" },
  ];
  it.each([
    ["the option's own label", "credit_card", "Credit card"],
    ["a key written in the other style", "bankTransfer", "Bank transfer"],
    ["a key no option has, spelled out", "directDebit", "Direct debit"],
  ])("%s", (_case, value, label) => {
    expect(optionLabel(value, methods)).toBe(label);
  });
});
