import { describe, expect, it } from "vitest";
import { groupRemindersByRecipient, reminderStatusLabel } from "./reminderGroups";

const item = (id: string, recipient: string, accountId: string | null, level: number, dueOn = "") => ({
  id,
  recipient,
  accountId,
  accountName: accountId === null ? "" : `Account ${accountId}`,
  level,
  dueOn,
});

const shape = (items: ReturnType<typeof item>[]) =>
  groupRemindersByRecipient(items).map((group) => ({
    key: group.key,
    ids: group.items.map((entry) => entry.id),
    lead: group.lead.id,
  }));

describe("groupRemindersByRecipient", () => {
  it.each([
    [
      "one address, two accounts: two cards",
      [item("a", "ap@books.example", "1", 1), item("b", "ap@books.example", "2", 1)],
      [
        { key: "ap@books.example|1", ids: ["a"], lead: "a" },
        { key: "ap@books.example|2", ids: ["b"], lead: "b" },
      ],
    ],
    [
      "one account: one card led by the higher level",
      [item("a", "x@y.example", "1", 1, "2026-01-01"), item("b", "x@y.example", "1", 2, "2026-03-01")],
      [{ key: "x@y.example|1", ids: ["a", "b"], lead: "b" }],
    ],
    [
      "a level tie led by the earlier due date",
      [item("a", "x@y.example", "1", 2, "2026-03-01"), item("b", "x@y.example", "1", 2, "2026-02-01")],
      [{ key: "x@y.example|1", ids: ["a", "b"], lead: "b" }],
    ],
    [
      "a level tie led by the item without a due date",
      [item("a", "x@y.example", "1", 2, "2026-02-01"), item("b", "x@y.example", "1", 2, "")],
      [{ key: "x@y.example|1", ids: ["a", "b"], lead: "b" }],
    ],
    [
      "no account: grouped by address alone, in order of first appearance",
      [
        item("a", "z@y.example", null, 1),
        item("b", "x@y.example", "1", 1),
        item("c", "z@y.example", null, 1),
      ],
      [
        { key: "z@y.example|", ids: ["a", "c"], lead: "a" },
        { key: "x@y.example|1", ids: ["b"], lead: "b" },
      ],
    ],
  ])("%s", (_name, items, groups) => {
    expect(shape(items)).toEqual(groups);
  });
});

describe("reminderStatusLabel", () => {
  it.each([
    ["sent", "Sent"],
    ["skipped", "Not sent"],
    ["discarded", "Discarded"],
    ["review", "Waiting for review"],
    ["pending", "Queued"],
    ["constructor", "Queued"],
  ])("words %s as %s", (status, text) => {
    expect(reminderStatusLabel(status)).toBe(text);
  });
});
