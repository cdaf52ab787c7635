import { describe, expect, it } from "vitest";
import { localDateTime, newestStatus } from "./statusHistory";

describe("newestStatus", () => {
  it.each([
    ["no events", [], null],
    [
      "newest first",
      [
        { status: "Shipped", createdOn: "2026-10-05T14:30:00" },
        { status: "Preparing", createdOn: "2026-10-04T09:00:00" },
      ],
      "Shipped",
    ],
    [
      "oldest first",
      [
        { status: "Preparing", createdOn: "2026-10-04T09:00:00" },
        { status: "Delivered", createdOn: "2026-10-07T09:00:00" },
      ],
      "Delivered",
    ],
    [
      "a tie, and an unreadable moment",
      [
        { status: "Lost", createdOn: "soon" },
        { status: "A", createdOn: "2026-10-04T09:00:00" },
        { status: "B", createdOn: "2026-10-04T09:00:00" },
      ],
      "A",
    ],
  ])("reads %s", (_name, events, status) => {
    expect(newestStatus(events)).toBe(status);
  });
});

describe("localDateTime", () => {
  it.each([null, "", "not a date"])("shows a dash for %j", (value) => {
    expect(localDateTime(value)).toBe("—");
  });
});
