import { describe, expect, it } from "vitest";
import {
  budgetUse,
  hoursText,
  minutesCardText,
  personBarWidth,
  projectStatusClass,
  projectStatusColor,
  wholeHoursText,
} from "./projectFigures";

describe("project report figures", () => {
  it.each([
    [125, "2.1h", "2h"],
    [120, "2h", "2h"],
    [0, "0h", "0h"],
    [29, "0.5h", "0h"],
    [59, "1h", "0h"],
  ])("%i minutes read %s in the tables and %s in the tile", (minutes, table, tile) => {
    expect(hoursText(minutes)).toBe(table);
    expect(wholeHoursText(minutes)).toBe(tile);
  });

  it.each([
    [90, 1, { percent: 150, fill: 100, tone: "danger", over: true }],
    [60, 1, { percent: 100, fill: 100, tone: "warning", over: false }],
    [48, 1, { percent: 80, fill: 80, tone: "warning", over: false }],
    [47, 1, { percent: 78, fill: 78, tone: "primary", over: false }],
    [0, 400, { percent: 0, fill: 0, tone: "primary", over: false }],
  ])("%i minutes against %i budget hours use %o", (minutes, budget, use) => {
    expect(budgetUse(minutes, budget)).toEqual(use);
  });

  it.each([0, -2])("a budget of %i hours reads as none", (budget) => {
    expect(budgetUse(90, budget)).toBeNull();
  });

  it.each([
    [125, "2h 5m"],
    [120, "2h 0m"],
    [45, "45m"],
    [0, "0m"],
  ])("a count card writes %i minutes as %s", (minutes, text) => {
    expect(minutesCardText(minutes)).toBe(text);
  });

  it.each([
    ["active", "bg-info-subtle text-info-emphasis", "rgba(13, 202, 240, 0.85)"],
    ["onhold", "bg-warning-subtle text-warning-emphasis", "rgba(255, 193, 7, 0.85)"],
    ["archived", "bg-light text-dark", "rgba(108, 117, 125, 0.85)"],
  ])("status %s has badge %s and colour %s", (status, badge, color) => {
    expect(projectStatusClass(status)).toBe(badge);
    expect(projectStatusColor(status)).toBe(color);
  });

  it.each([
    [30, 120, 25],
    [120, 120, 100],
    [0, 0, 0],
  ])("a person with %i of at most %i minutes gets a bar of %i %%", (minutes, largest, width) => {
    expect(personBarWidth(minutes, largest)).toBe(width);
  });
});
