import { describe, expect, it } from "vitest";
import { keyLabel } from "./keyLabel";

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
