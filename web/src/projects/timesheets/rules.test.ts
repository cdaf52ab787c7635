import { describe, expect, it } from "vitest";
import type { GridRow } from "./api/timesheets";
import {
  calendarCells,
  cellChange,
  dayEntries,
  isInvoiceable,
  moveDraft,
  pageTotal,
  rowEntryIds,
  swipeStep,
} from "./rules";

const entry = { accountId: "1", isBilled: false, runningStatus: false, timeAdded: 60 };

describe("isInvoiceable", () => {
  it.each([
    [entry, true],
    [{ ...entry, accountId: null }, false],
    [{ ...entry, isBilled: true }, false],
    [{ ...entry, runningStatus: true }, false],
    [{ ...entry, timeAdded: 0 }, false],
  ])("%o → %s", (row, expected) => {
    expect(isInvoiceable(row)).toBe(expected);
  });
});

const cell = (id: string | null, timeAdded: number) => ({
  id,
  timeAdded,
  isRunning: false,
  isApproved: false,
});

describe("cellChange", () => {
  it.each([
    ["1h30", null, { kind: "create", minutes: 90 }],
    ["1h30", cell("", 0), { kind: "create", minutes: 90 }],
    ["1.5", cell("7", 90), { kind: "none" }],
    ["0", cell("7", 90), { kind: "update", id: "7", minutes: 0 }],
    ["0", null, { kind: "none" }],
    ["", cell("7", 90), { kind: "none" }],
    ["soon", cell("7", 90), { kind: "none" }],
    ["2h", cell("7", 90), { kind: "update", id: "7", minutes: 120 }],
  ])("leaving %j over %o → %o", (text, current, expected) => {
    expect(cellChange(text, current)).toEqual(expected);
  });
});

const row = (cells: GridRow["cells"]): GridRow => ({
  projectId: "501",
  taskId: "601",
  teamId: null,
  projectName: "Website relaunch",
  taskName: "Design",
  teamName: null,
  accountId: "1",
  totalTime: 0,
  cells,
});

describe("calendarCells", () => {
  it.each([
    // June 2025 starts on a Sunday: six empty cells before the 1st, 30 days, six weeks.
    ["2025-06", 6, 42],
    // September 2025 starts on a Monday.
    ["2025-09", 0, 35],
    // February 2021: Monday the 1st to Sunday the 28th, four whole weeks.
    ["2021-02", 0, 28],
  ])("%s has %i empty cells before the 1st and %i cells", (month, lead, total) => {
    const cells = calendarCells(month);
    expect(cells).toHaveLength(total);
    expect(cells.findIndex((item) => item.date === `${month}-01`)).toBe(lead);
  });

  it("marks the Saturday and Sunday columns", () => {
    const weekends = calendarCells("2025-06")
      .slice(0, 7)
      .map((item) => item.weekend);
    expect(weekends).toEqual([false, false, false, false, false, true, true]);
  });
});

describe("day entries and rows", () => {
  const rows = [
    row({ "2025-06-02": cell("1", 60), "2025-06-03": cell("2", 0) }),
    row({ "2025-06-02": cell("3", 30), "2025-06-03": null }),
    row({ "2025-06-02": cell("", 45) }),
  ];

  it("lists a day's cells with an id and time, in row order", () => {
    expect(dayEntries(rows, "2025-06-02").map((item) => item.id)).toEqual(["1", "3"]);
    expect(dayEntries(rows, "2025-06-03")).toEqual([]);
  });

  it("collects the ids of a row's entries", () => {
    expect(rowEntryIds(rows[0] as GridRow)).toEqual(["1", "2"]);
  });
});

describe("paging, drafts and swipes", () => {
  it.each([
    [120, 50, 3],
    [120, 250, 1],
    [0, 50, 0],
    [50, 50, 1],
  ])("%i rows at %i a page fill %i pages", (total, size, pages) => {
    expect(pageTotal(total, size)).toBe(pages);
  });

  it.each([
    [30, [480, 15], 525],
    [0, [-1], 0],
    [5, [-1, -1], 3],
  ])("a draft of %i moved by %o is %i", (start, steps, result) => {
    expect(steps.reduce(moveDraft, start)).toBe(result);
  });

  it.each([
    [200, 160, 0],
    [200, 140, 1],
    [140, 200, -1],
    [100, 159, 0],
  ])("a touch from %i to %i moves %i days", (start, end, step) => {
    expect(swipeStep(start, end)).toBe(step);
  });
});
