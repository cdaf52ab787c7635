import { describe, expect, it } from "vitest";
import { eventTime } from "./DocumentHistory";
import { historyEventStyle } from "./historyEventStyle";

describe("history events", () => {
  it.each([
    ["create", "Created", "success", "fa-circle-plus"],
    ["final_email", "Finalized & emailed", "purple", "fa-lock"],
    ["payment_link_success", "Payment received", "success", "fa-circle-check"],
    ["register_payment_deleted", "Payment registration removed", "danger", "fa-trash"],
    ["peppol_error", "Peppol error", "danger", "fa-circle-exclamation"],
    ["partner_sync", "partner_sync", "secondary", "fa-circle"],
    ["", "Event", "secondary", "fa-circle"],
    ["toString", "toString", "secondary", "fa-circle"],
  ])("%j shows %j in %s", (action, label, tone, icon) => {
    expect(historyEventStyle(action)).toEqual({ label, tone, icon });
  });

  it.each([
    ["2026-11-03T09:41:00", "09:41"],
    ["2026-11-03 18:05:59", "18:05"],
    ["2026-11-03", "—"],
    [null, "—"],
    ["not a date T", "—"],
  ])("time of %j is %s", (createdOn, time) => {
    expect(eventTime(createdOn)).toBe(time);
  });
});
