import { describe, expect, it } from "vitest";
import { doneToggleIds, folderOfMessage, mailDateLabel, pageRange } from "./mailbox";

describe("mailDateLabel", () => {
  const now = new Date(2026, 5, 15, 14, 30);
  it.each([
    ["today at 09:05", "2026-06-15 09:05:00", "09:05"],
    ["an ISO text of today", "2026-06-15T17:45:10", "17:45"],
    ["an earlier day this year", "2026-03-04 11:00:00", "Mar 4"],
    ["last year, in the user's format", "2025-12-31 08:00:00", new Date(2025, 11, 31).toLocaleDateString()],
    ["an unreadable date, as sent", "soon", "soon"],
    ["nothing", "", ""],
  ])("%s", (_case, value, expected) => {
    expect(mailDateLabel(value, now, "en-US")).toBe(expected);
  });
});

describe("folderOfMessage", () => {
  it.each([
    [{ recordState: 1, isDone: true, isMarked: true }, "trashed"],
    [{ recordState: 0, isDone: true, isMarked: true }, "done"],
    [{ recordState: 0, isDone: false, isMarked: true }, "marked"],
    [{ recordState: 0, isDone: false, isMarked: false }, "inbox"],
  ] as const)("%j is read in %s", (message, folder) => {
    expect(folderOfMessage(message)).toBe(folder);
  });
});

describe("doneToggleIds", () => {
  const selected = [
    { id: "a", isDone: true },
    { id: "b", isDone: true },
    { id: "c", isDone: false },
  ];
  it.each([
    ["inbox", ["c"]],
    ["marked", ["c"]],
    ["done", ["a", "b"]],
  ] as const)("in %s flips %j", (folder, ids) => {
    expect(doneToggleIds(selected, folder)).toEqual(ids);
  });
});

describe("pageRange", () => {
  it.each([
    [3, 50, 120, { first: 101, last: 120, pages: 3 }],
    [1, 50, 120, { first: 1, last: 50, pages: 3 }],
    [1, 50, 0, { first: 0, last: 0, pages: 1 }],
    [2, 50, 100, { first: 51, last: 100, pages: 2 }],
  ])("page %i of %i per page with %i rows", (page, pageSize, total, expected) => {
    expect(pageRange(page, pageSize, total)).toEqual(expected);
  });
});
