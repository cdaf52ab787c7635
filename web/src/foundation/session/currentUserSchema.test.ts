import { describe, expect, it } from "vitest";
import { currentUserSchema } from "./currentUserSchema";

const base = { email: "ann@example.com", registerConfirmed: false, hasCompany: true };

describe("currentUserSchema", () => {
  it.each<[string, Record<string, unknown>, Record<string, unknown>]>([
    [
      "a company whose name is null",
      { companies: [{ id: 1, name: null, isActive: true }] },
      { companies: [{ id: 1, name: "", isActive: true }] },
    ],
    [
      "a company without an id is left out",
      { companies: [{ name: "X" }, { id: 2, name: "Y" }] },
      { companies: [{ id: 2, name: "Y" }] },
    ],
    ["companies of null", { companies: null }, { companies: [] }],
    ["a permission that is not a text", { permissions: ["a", 5, null] }, { permissions: ["a"] }],
    [
      "odd optional fields",
      { locale: 7, showReportsMenu: "yes", demoCompany: "on" },
      { locale: null, demoCompany: null },
    ],
    ["extra fields are kept", { somethingNew: { x: 1 } }, { somethingNew: { x: 1 } }],
  ])("reads %s and keeps the checks' fields", (_case, extra, expected) => {
    const parsed = currentUserSchema.parse({ ...base, ...extra });
    expect(parsed).toMatchObject({ ...base, ...expected });
  });

  it.each([
    ["no e-mail", { ...base, email: null }],
    ["a confirmation that is not a flag", { ...base, registerConfirmed: "no" }],
    ["no company flag", { email: "a@b.c", registerConfirmed: true }],
  ])("refuses an answer with %s", (_case, answer) => {
    expect(currentUserSchema.safeParse(answer).success).toBe(false);
  });
});
