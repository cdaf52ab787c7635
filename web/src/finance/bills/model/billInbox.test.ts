import { describe, expect, it } from "vitest";
import { acceptBody, inboxRefetchInterval, senderLine } from "./billInbox";

describe("inboxRefetchInterval", () => {
  it.each([
    [undefined, false],
    [[], false],
    [["processed", "held", "failed", "discarded"], false],
    [["processed", "received"], 5000],
    [["received"], 5000],
  ])("%j → %s", (statuses, interval) => {
    const inbox = statuses === undefined ? undefined : { emails: statuses.map((status) => ({ status })) };
    expect(inboxRefetchInterval(inbox)).toBe(interval);
  });
});

describe("acceptBody", () => {
  it.each([
    [null, true, { supplierId: null, rememberSender: false }],
    [null, false, { supplierId: null, rememberSender: false }],
    ["", true, { supplierId: null, rememberSender: false }],
    ["3", true, { supplierId: 3, rememberSender: true }],
    ["3", false, { supplierId: 3, rememberSender: false }],
  ])("supplier %j, box ticked %s → %j", (supplierId, remember, body) => {
    expect(acceptBody(supplierId, remember)).toEqual(body);
  });
});

describe("senderLine", () => {
  it.each([
    [["a@b.example", "Northwind", "15/12/2026 09:12"], "a@b.example · Northwind · 15/12/2026 09:12"],
    [["a@b.example", null, "15/12/2026 09:12"], "a@b.example · 15/12/2026 09:12"],
    [["a@b.example", "", undefined], "a@b.example"],
  ])("%j → %s", (parts, line) => {
    expect(senderLine(parts)).toBe(line);
  });
});
