import { describe, expect, it } from "vitest";
import { emptyCampaignForm, hasUnsavedChanges, statCsv } from "./campaigns";

describe("hasUnsavedChanges", () => {
  const loaded = { ...emptyCampaignForm, name: "Summer sale", subject: "Summer sal" };
  it.each([
    ["the loaded copy", loaded, false],
    ["a corrected subject", { ...loaded, subject: "Summer sale" }, true],
    ["a cleared preheader that was empty", { ...loaded, preHeader: "" }, false],
  ])("%s", (_case, working, expected) => {
    expect(hasUnsavedChanges(working, loaded)).toBe(expected);
  });
});

describe("statCsv", () => {
  const stats = { sent: 98, delivered: 96, opened: 0, clicked: 3, bounced: 2, unsubscribed: 1 };
  it.each([
    [stats, "sent", "98"],
    [stats, "opened", "0"],
    [null, "sent", ""],
  ] as const)("%j %s", (given, key, expected) => {
    expect(statCsv(given, key)).toBe(expected);
  });
});
