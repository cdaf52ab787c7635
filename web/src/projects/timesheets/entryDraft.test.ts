import { describe, expect, it } from "vitest";
import { canSaveEntry, entryBody, newEntryDraft, readMinutes, withBillingType } from "./entryDraft";

describe("the entry form's draft", () => {
  it("moves a new entry from a Thursday to its Monday for a week, and keeps the Monday back on a day", () => {
    const thursday = newEntryDraft("2025-03-06", "day");
    const week = withBillingType(thursday, "week", true);
    expect(week.dateAdded).toBe("2025-03-03");
    expect(withBillingType(week, "day", true).dateAdded).toBe("2025-03-03");
    expect(withBillingType(thursday, "month", false).dateAdded).toBe("2025-03-06");
  });

  it("starts a new month entry on the first of the month", () => {
    expect(newEntryDraft("2025-03-18", "month").dateAdded).toBe("2025-03-01");
  });

  it.each([
    ["0", 0],
    ["", null],
    [" 90 ", 90],
    ["1.5", undefined],
    ["-3", undefined],
  ])("reads the minutes %j as %s", (text, minutes) => {
    expect(readMinutes(text)).toBe(minutes);
  });

  it("sends empty fields as null, and the approval only for an existing entry", () => {
    const draft = { ...newEntryDraft("2025-03-06", "day"), taskId: "601", timeAdded: "0" };
    expect(entryBody(draft, true)).toEqual({
      dateAdded: "2025-03-06",
      projectId: null,
      taskId: "601",
      teamId: null,
      billingType: "day",
      timeAdded: 0,
      timeBillable: null,
      noteInternal: null,
      noteExternal: null,
    });
    expect(entryBody(draft, false)).toMatchObject({ isApproved: false });
  });

  it.each([
    [{ taskId: "" }, true, false],
    [{ taskId: "" }, false, true],
    [{ taskId: "601", dateAdded: "" }, false, false],
    [{ taskId: "601" }, true, true],
  ])("with %o (new: %s) may be saved: %s", (fields, isNew, expected) => {
    expect(canSaveEntry({ ...newEntryDraft("2025-03-06", "day"), ...fields }, isNew)).toBe(expected);
  });
});
