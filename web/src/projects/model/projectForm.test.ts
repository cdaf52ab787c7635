import { describe, expect, it } from "vitest";
import {
  buildProjectPayload,
  defaultTaskLines,
  emptyProjectForm,
  projectFormFrom,
  taskLinesFrom,
  type ProjectFormState,
} from "./projectForm";

const form = (patch: Partial<ProjectFormState>): ProjectFormState => ({
  ...emptyProjectForm,
  projectName: "Shop",
  ...patch,
});

describe("buildProjectPayload", () => {
  it("sends the defaults of a new project", () => {
    const payload = buildProjectPayload(form({}), []);
    expect(payload).toMatchObject({
      projectName: "Shop",
      projectTitle: null,
      projectCode: null,
      manuallyProjectCode: false,
      projectStatus: "draft",
      projectType: "time_material",
      invoiceMethod: "project_hour",
      budgetType: "total_project_hours",
      projectHourlyRate: null,
      projectBudgetHrs: null,
      tasks: [],
    });
  });

  it.each([
    ["time and material", "time_material", "task_hour", 80, null],
    ["fixed fee", "fixed_fee", null, null, 5000],
    ["non-billable", "non_billable", null, null, null],
  ])("a %s project sends only its own rate and fees", (_case, projectType, method, rate, fees) => {
    const payload = buildProjectPayload(
      form({ projectType, invoiceMethod: "task_hour", projectHourlyRate: "80", projectFees: "5000" }),
      [],
    );
    expect(payload.invoiceMethod).toBe(method);
    expect(payload.projectHourlyRate).toBe(rate);
    expect(payload.projectFees).toBe(fees);
  });

  it.each([
    ["on", true, "2026-01-01", "2026-03-31"],
    ["off", false, null, null],
  ])("a time frame switched %s sends the dates or nulls", (_case, timeFrame, start, end) => {
    const payload = buildProjectPayload(
      form({ timeFrame, dateProjectStart: "2026-01-01", dateProjectEnd: "2026-03-31" }),
      [],
    );
    expect([payload.dateProjectStart, payload.dateProjectEnd]).toEqual([start, end]);
  });

  it.each([
    ["notify on with 80", true, "80", 80],
    ["notify off with 80", false, "80", null],
    ["notify on and empty", true, "", null],
  ])("threshold: %s", (_case, notifyWhenOverBudget, typed, expected) => {
    const payload = buildProjectPayload(
      form({ notifyWhenOverBudget, projectOverBudgetNotificationPercentage: typed }),
      [],
    );
    expect(payload.projectOverBudgetNotificationPercentage).toBe(expected);
  });

  it.each([
    ["2.5", 2.5],
    ["", null],
    ["  ", null],
    ["abc", null],
  ])("a task budget typed %j is sent as %j", (typed, expected) => {
    const payload = buildProjectPayload(form({}), [
      { taskId: "3", isBillable: true, taskBudget: typed, taskHourlyRate: "" },
    ]);
    expect(payload.tasks).toEqual([
      { taskId: "3", isBillable: true, taskBudget: expected, taskHourlyRate: null },
    ]);
  });
});

describe("projectFormFrom", () => {
  it("reads a stored project with nulls and missing choices", () => {
    const state = projectFormFrom({ projectName: "Intranet", projectBudgetHrs: 120, projectTitle: null });
    expect(state).toMatchObject({
      projectName: "Intranet",
      projectTitle: "",
      manuallyProjectCode: true,
      projectStatus: "draft",
      projectType: "time_material",
      invoiceMethod: "project_hour",
      budgetType: "total_project_hours",
      projectBudgetHrs: "120",
      timeFrame: false,
    });
  });

  it.each([
    [2.5, "2.5"],
    ["12.50", "12.5"],
    [null, ""],
    ["n/a", ""],
  ])("shows the stored task budget %j as %j", (stored, shown) => {
    expect(taskLinesFrom([{ taskId: 1, isBillable: true, taskBudget: stored }])[0]?.taskBudget).toBe(shown);
  });
});

describe("defaultTaskLines", () => {
  it("starts a new project with the catalogue's default tasks and their defaults", () => {
    const lines = defaultTaskLines([
      {
        id: "1",
        name: "Design",
        taskIsDefault: true,
        taskBillableByDefault: true,
        taskBudget: 10,
        hourlyRate: 95,
      },
      {
        id: "2",
        name: "Admin",
        taskIsDefault: false,
        taskBillableByDefault: false,
        taskBudget: null,
        hourlyRate: null,
      },
    ]);
    expect(lines).toEqual([{ taskId: "1", isBillable: true, taskBudget: "10", taskHourlyRate: "95" }]);
  });
});
