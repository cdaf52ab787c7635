import { describe, expect, it } from "vitest";
import {
  customersOf,
  distinctDates,
  isEntryChosen,
  isoDateOf,
  preselectedIds,
  projectsOf,
} from "./selection";

const choices = [
  { id: "1", name: "Web shop", accountId: "1", accountName: "Zeta GmbH" },
  { id: "2", name: "Intranet", accountId: "1", accountName: "Zeta GmbH" },
  { id: "3", name: "Audit", accountId: "5", accountName: "Ärzte AG" },
  { id: "4", name: "Internal", accountId: null, accountName: null },
  { id: "5", name: "Unnamed", accountId: "9", accountName: null },
];

describe("customers and projects", () => {
  it("lists each customer once, by name else id, in collation order", () => {
    expect(customersOf(choices)).toEqual([
      { value: "9", label: "9" },
      { value: "5", label: "Ärzte AG" },
      { value: "1", label: "Zeta GmbH" },
    ]);
  });

  it("lists a customer's projects by name", () => {
    expect(projectsOf(choices, "1").map((project) => project.name)).toEqual(["Intranet", "Web shop"]);
  });
});

describe("isEntryChosen", () => {
  const billable = { id: "7", billable: true };
  const notBillable = { id: "8", billable: false };
  it.each([
    ["a billable entry by default", billable, new Map(), null, true],
    ["a non-billable entry by default", notBillable, new Map(), null, false],
    ["a preselected non-billable entry", notBillable, new Map(), ["8"], true],
    ["a billable entry left out of the preselection", billable, new Map(), ["8"], false],
    ["an entry the user unticked", billable, new Map([["7", false]]), ["7"], false],
    ["an entry the user ticked", notBillable, new Map([["8", true]]), null, true],
  ])("%s", (_case, entry, ticked, preselected, chosen) => {
    expect(isEntryChosen(entry, ticked, preselected)).toBe(chosen);
  });
});

describe("preselectedIds", () => {
  it.each([
    [undefined, null],
    ["", null],
    ["12,15", ["12", "15"]],
    [" 12 ,,15 ", ["12", "15"]],
  ])("%j", (text, ids) => {
    expect(preselectedIds(text)).toEqual(ids);
  });
});

describe("dates of the bulk card", () => {
  it.each([
    ["2026-11-16", "2026-11-16"],
    ["2026-11-16T10:00:00", "2026-11-16"],
    ["not a date", null],
    ["", null],
    [null, null],
  ])("%j reads as %j", (text, date) => {
    expect(isoDateOf(text)).toBe(date);
  });

  it("sends a date shared by two entries once", () => {
    expect(distinctDates(["2026-11-16", "2026-11-16", "2026-11-17"])).toEqual(["2026-11-16", "2026-11-17"]);
  });
});
