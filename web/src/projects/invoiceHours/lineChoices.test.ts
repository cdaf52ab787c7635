import { describe, expect, it } from "vitest";
import { invoiceCreateSearch } from "./lineChoices";

describe("invoiceCreateSearch", () => {
  it.each([
    [
      "a grouping by project",
      "project_hour",
      ["date"],
      { from: "timesheets", relatedId: "1", timesheetIds: "7,9", grouping: "project_hour" },
    ],
    [
      "one line per entry with details",
      "detail_item",
      ["date", "task"],
      {
        from: "timesheets",
        relatedId: "1",
        timesheetIds: "7,9",
        grouping: "detail_item",
        details: "date,task",
      },
    ],
    [
      "one line per entry without details",
      "detail_item",
      [],
      { from: "timesheets", relatedId: "1", timesheetIds: "7,9", grouping: "detail_item", details: "" },
    ],
  ])("%s", (_case, grouping, details, search) => {
    expect(invoiceCreateSearch("1", ["7", "9"], grouping, details)).toEqual(search);
  });
});
