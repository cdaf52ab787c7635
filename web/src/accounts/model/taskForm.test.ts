import { afterEach, describe, expect, it } from "vitest";
import {
  accountPriorityTone,
  listPriorityTone,
  newTaskForm,
  taskFormToPayload,
  taskToForm,
  workingStatus,
} from "./taskForm";

const zoneAtStart = process.env.TZ;
afterEach(() => {
  process.env.TZ = zoneAtStart;
});

describe("task form", () => {
  it("sends cleared due date, type, assignee and owner as null", () => {
    const payload = taskFormToPayload({ ...newTaskForm(), subject: "Call back", type: "", dateDue: "" });
    expect(payload).toMatchObject({
      subject: "Call back",
      type: null,
      dateDue: null,
      dateStart: null,
      userAssignedId: null,
      userOwnerId: null,
      priority: "medium",
      status: "in_progress",
    });
  });

  it.each([
    ["America/New_York", "2026-01-15T14:00", "2026-01-15T09:00"],
    ["Asia/Kolkata", "2026-01-15T14:00", "2026-01-15T19:30"],
  ])("in %s loads %s as %s and saves it back unchanged", (zone, wire, local) => {
    process.env.TZ = zone;
    const form = taskToForm({ subject: "S", dateDue: wire, dateStart: null, userAssignedId: 2 });
    expect(form).toMatchObject({ dateDue: local, dateStart: "", userAssignedId: "2", type: "" });
    expect(taskFormToPayload(form).dateDue).toBe(wire);
  });

  it.each([
    ["", [{ value: "in_progress" }, { value: "done" }], "in_progress"],
    ["done", [{ value: "in_progress" }, { value: "done" }], "done"],
    ["", [], ""],
  ])("works with status %j as %s", (status, options, expected) => {
    expect(workingStatus(status, options)).toBe(expected);
  });

  it.each([
    ["highest", "warning", "error"],
    ["high", "warning", "warning"],
    ["medium", "info", "primary"],
    ["low", "neutral", "success"],
    ["lowest", "neutral", "neutral"],
    ["urgent", "neutral", "neutral"],
  ])("shows priority %s as %s in the company list and %s in the account list", (priority, list, account) => {
    expect(listPriorityTone(priority)).toBe(list);
    expect(accountPriorityTone(priority)).toBe(account);
  });
});
