import { describe, expect, it } from "vitest";
import { contactTimeline, dashboardName, lastContacted, loggingAccount } from "./contactDashboard";

const activities = {
  calls: [
    { id: "1", callDate: "2026-03-01 09:00:00" },
    { id: "2", callDate: null },
  ],
  whatsapp: [{ id: "3", whatsappDate: "2026-03-02 08:00:00" }],
  meetings: [
    { id: "4", meetingDate: "2026-02-20 10:00:00", meetingOutcome: "held", duration: "60" },
    { id: "5", meetingDate: "2026-02-10 10:00:00", meetingOutcome: "", duration: "30" },
  ],
};

describe("contact timeline", () => {
  it("sorts every channel newest first with undated items last", () => {
    expect(contactTimeline(activities, "").map((entry) => entry.activity.id)).toEqual([
      "3",
      "1",
      "4",
      "5",
      "2",
    ]);
  });

  it("keeps only the chosen channel, with its non-empty extra values", () => {
    expect(contactTimeline(activities, "meetings").map((entry) => entry.extras)).toEqual([
      ["held", "60"],
      ["30"],
    ]);
  });

  it.each([
    [activities, "2026-03-02 08:00:00"],
    [{ calls: [{ id: "1", callDate: null }] }, null],
    [{}, null],
  ])("reads the last contact over all channels", (given, last) => {
    expect(lastContacted(given)).toBe(last);
  });
});

describe("contact names and the logging account", () => {
  it.each([
    [{ firstName: "Ann", lastName: "Lee" }, "Ann Lee"],
    [{ firstName: " ", lastName: null }, "(unnamed)"],
  ])("names %o %s", (contact, name) => {
    expect(dashboardName(contact)).toBe(name);
  });

  it.each([
    [{ id: "1", name: "Own" }, [{ accountId: "2", accountName: "Linked" }], "1"],
    [null, [{ accountId: "2", accountName: "Linked" }], "2"],
    [null, [], null],
  ])("logs against the own account, else the first linked one", (own, linked, expected) => {
    expect(loggingAccount(own, linked)?.id ?? null).toBe(expected);
  });
});
