import { describe, expect, it } from "vitest";
import {
  budgetTypeOptions,
  invoiceMethodLabel,
  isMoneyBudget,
  optionLabel,
  projectStatusLabel,
  projectTypeLabel,
} from "./vocabulary";

describe("optionLabel", () => {
  it.each([
    ["a known key", "total_project_days", "Total project days"],
    ["a key outside the list", "per_phase", "per_phase"],
    ["an empty value", "", ""],
    ["null", null, ""],
    ["undefined", undefined, ""],
  ])("%s", (_case, value, expected) => {
    expect(optionLabel(budgetTypeOptions, value)).toBe(expected);
  });

  it.each([
    [projectStatusLabel, "active", "In progress"],
    [projectStatusLabel, "onhold", "On hold"],
    [projectTypeLabel, "non_billable", "Non-billable"],
    [invoiceMethodLabel, "task_hour", "Task hourly tariff"],
  ])("labels %s", (label, value, expected) => {
    expect(label(value)).toBe(expected);
  });
});

describe("isMoneyBudget", () => {
  it.each([
    ["total_project_fees", true],
    ["total_project_compensation", true],
    ["task_compensation", true],
    ["total_project_hours", false],
    ["hours_per_task", false],
    ["no_budget", false],
  ])("%s → %s", (budgetType, expected) => {
    expect(isMoneyBudget(budgetType)).toBe(expected);
  });
});
