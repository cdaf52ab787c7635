import { describe, expect, it } from "vitest";
import { tabKeyAfter } from "./Tabs";

const keys = ["overview", "contacts", "documents"];

describe("tabKeyAfter", () => {
  it.each([
    ["overview", "ArrowRight", "contacts"],
    ["documents", "ArrowRight", "overview"],
    ["overview", "ArrowLeft", "documents"],
    ["contacts", "ArrowLeft", "overview"],
    ["documents", "Home", "overview"],
    ["overview", "End", "documents"],
    ["contacts", "Enter", null],
    ["contacts", "ArrowDown", null],
  ])("from %s, %s moves to %s", (current, key, expected) => {
    expect(tabKeyAfter(keys, current, key)).toBe(expected);
  });

  it("moves from the first tab when the active one is not among them", () => {
    expect(tabKeyAfter(keys, "gone", "ArrowRight")).toBe("contacts");
  });
});
