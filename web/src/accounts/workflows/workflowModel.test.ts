import { describe, expect, it } from "vitest";
import { describeWorkflow } from "./describeWorkflow";
import {
  paymentReminderBody,
  workflowBlankDefinition,
  workflowDraftFromPreset,
  workflowReminderDefinition,
  workflowToDraft,
} from "./workflowDefinitions";
import type { WorkflowAction, WorkflowDefinition, WorkflowStep } from "./workflowSchemas";
import { canAddStep, clampDays, isWorkflowSavable, nextStepDay, stepRunOrder } from "./workflowSteps";
import { summarizeAction, summarizeCondition } from "./workflowSummaries";
import { workflowTestOptions } from "./workflowTestOptions";
import { applyWorkflowTrigger } from "./workflowTrigger";

const options = workflowTestOptions();
const action = (type: string, config: Record<string, unknown> = {}): WorkflowAction => ({ type, config });
const step = (afterDays: number, ...actions: WorkflowAction[]): WorkflowStep => ({ afterDays, actions });
const draft = (patch: Partial<WorkflowDefinition>): WorkflowDefinition => ({
  ...workflowBlankDefinition(),
  ...patch,
});

describe("describeWorkflow", () => {
  it.each([
    [
      "one step, one day",
      draft({
        trigger: "lead.idle",
        triggerConfig: { days: 1 },
        steps: [step(0, action("create_task"), action("notify_user"))],
      }),
      "A lead is idle for 1 day → Create a task, Notify a user",
    ],
    [
      "days in the plural",
      draft({
        trigger: "invoice.overdue",
        triggerConfig: { days: 14 },
        steps: [step(0, action("create_task"))],
      }),
      "An invoice is 14 days overdue → Create a task",
    ],
    [
      "no days configured keeps the words",
      draft({ trigger: "lead.idle", steps: [step(0, action("create_task"))] }),
      "A lead is idle for N days → Create a task",
    ],
    [
      "three steps up to day 14",
      draft({ trigger: "lead.created", steps: [step(0, action("create_task")), step(14), step(3)] }),
      "A lead arrives → 3 steps over 14 days",
    ],
    [
      "steps up to day 1 read day",
      draft({ trigger: "lead.created", steps: [step(0), step(1)] }),
      "A lead arrives → 2 steps over 1 day",
    ],
    [
      "unknown trigger and action fall back to their values",
      draft({ trigger: "ticket.opened", steps: [step(0, action("post_webhook"))] }),
      "ticket.opened → post_webhook",
    ],
  ])("%s", (_name, workflow, expected) => {
    expect(describeWorkflow(workflow, options)).toBe(expected);
  });
});

describe("summarizeAction", () => {
  it.each([
    [
      action("create_task", { subject: "  Call {{contact.name}} ", assignTo: "owner" }),
      'Task "Call {{contact.name}}" for the record\'s owner',
    ],
    [action("create_task", { subject: " ", assignTo: "user", userId: 8 }), "Task for Tom Berg"],
    [action("create_task", { subject: "", assignTo: "user" }), "Task for — choose a person"],
    [action("notify_user", { assignTo: "owner" }), "Notify the record's owner"],
    [action("notify_user", { assignTo: "user", userId: "7" }), "Notify Priya Shah"],
    [action("assign_owner", { userId: "" }), "Assign to — choose a person"],
    [action("assign_owner", { userId: "7" }), "Assign to Priya Shah"],
    [action("move_stage", { stageId: 12 }), "Move to Sales › Proposal"],
    [action("move_stage", { stageId: "21" }), "Move to Renewals › Due"],
    [action("move_stage", { stageId: 99 }), "Move to — choose a stage"],
    [action("email_contact", { subject: " Your quote " }), 'E-mail the customer: "Your quote"'],
    [action("email_contact", { subject: "" }), "E-mail the customer"],
    [action("send_quote_reminder"), 'Quote reminder (your "Quote reminder" template)'],
    [
      action("send_payment_reminder", { subject: "Overdue", review: true }),
      'Payment reminder: "Overdue" — after review',
    ],
    [action("send_payment_reminder", { subject: "", review: false }), "Payment reminder"],
    [action("post_webhook"), "post_webhook"],
  ])("%j reads %s", (given, expected) => {
    expect(summarizeAction(given, options)).toBe(expected);
  });
});

describe("summarizeCondition", () => {
  it.each([
    [{ field: "source", op: "eq", value: "web" }, "Source is Website"],
    [{ field: "status", op: "neq", value: "new" }, "Status is not New"],
    [{ field: "pipelineId", op: "eq", value: "2" }, "Pipeline is Renewals"],
    [{ field: "stageId", op: "eq", value: "12" }, "Stage is Proposal"],
    [{ field: "score", op: "gte", value: "40" }, "Score is at least 40"],
    [{ field: "company", op: "empty", value: "" }, "Company is empty"],
    [{ field: "company", op: "not_empty", value: "" }, "Company is not empty"],
    [{ field: "source", op: "eq", value: "fair" }, "Source is fair"],
    [{ field: "region", op: "contains", value: "North" }, "region contains North"],
  ])("%j reads %s", (condition, expected) => {
    expect(summarizeCondition(condition, options)).toBe(expected);
  });
});

describe("applyWorkflowTrigger", () => {
  const leadWorkflow = draft({
    trigger: "lead.created",
    conditions: [{ field: "source", op: "eq", value: "web" }],
    steps: [
      step(0, action("assign_owner"), action("create_task"), action("notify_user")),
      step(3, action("assign_owner")),
    ],
  });

  it("moving to another subject clears the conditions and drops actions the trigger does not allow", () => {
    const next = applyWorkflowTrigger(leadWorkflow, "opportunity.stage_changed", options);
    expect(next.trigger).toBe("opportunity.stage_changed");
    expect(next.triggerConfig).toEqual({});
    expect(next.conditions).toEqual([]);
    expect(next.steps.map((s) => s.actions.map((a) => a.type))).toEqual([["create_task", "notify_user"], []]);
  });

  it("a trigger on the same subject keeps the conditions; a scheduled one proposes 7 days", () => {
    const next = applyWorkflowTrigger(leadWorkflow, "lead.idle", options);
    expect(next.conditions).toEqual(leadWorkflow.conditions);
    expect(next.triggerConfig).toEqual({ days: 7 });
  });

  it("days already set survive a change to another scheduled trigger", () => {
    const overdue = draft({ trigger: "invoice.overdue", triggerConfig: { days: 30 } });
    expect(applyWorkflowTrigger(overdue, "quote.expired", options).triggerConfig).toEqual({ days: 30 });
  });

  it("a value the options do not know only sets the trigger and empties its configuration", () => {
    const overdue = draft({
      trigger: "invoice.overdue",
      triggerConfig: { days: 30 },
      steps: [step(0, action("create_task"))],
    });
    const next = applyWorkflowTrigger(overdue, "ticket.opened", options);
    expect(next).toEqual({ ...overdue, trigger: "ticket.opened", triggerConfig: {} });
  });
});

describe("steps", () => {
  it.each([
    [[], 0],
    [[0], 7],
    [[0, 0, 5], 12],
    [[14, 3], 21],
  ])("after days %j the next step proposes day %i", (days, expected) => {
    expect(nextStepDay(days.map((d) => step(d)))).toBe(expected);
  });

  it.each([
    ["lead.created", 9, true],
    ["lead.created", 10, false],
    ["", 1, false],
    ["ticket.opened", 1, false],
  ])("trigger %s with %i steps can add one: %s", (trigger, count, expected) => {
    const steps = Array.from({ length: count }, (_, i) => step(i));
    expect(canAddStep(draft({ trigger, steps }), options)).toBe(expected);
  });

  it.each([
    ["-3", 0],
    ["", 0],
    ["12", 12],
    ["4.7", 4],
    [400, 365],
  ])("typed days %j become %i", (typed, expected) => {
    expect(clampDays(typed)).toBe(expected);
  });

  it("runs steps by day, ties in list order", () => {
    expect(stepRunOrder([step(5), step(0), step(5), step(0)])).toEqual([1, 3, 0, 2]);
  });

  it.each([
    [
      "complete",
      draft({ name: "Chase", trigger: "lead.created", steps: [step(0, action("create_task"))] }),
      true,
    ],
    [
      "blank name",
      draft({ name: "  ", trigger: "lead.created", steps: [step(0, action("create_task"))] }),
      false,
    ],
    [
      "unknown trigger",
      draft({ name: "Chase", trigger: "ticket.opened", steps: [step(0, action("create_task"))] }),
      false,
    ],
    [
      "a step without actions",
      draft({ name: "Chase", trigger: "lead.created", steps: [step(0, action("create_task")), step(3)] }),
      false,
    ],
  ])("%s: savable %s", (_name, given, expected) => {
    expect(isWorkflowSavable(given, options)).toBe(expected);
  });
});

describe("definitions", () => {
  it("a blank workflow is active with one empty step on day 0", () => {
    expect(workflowBlankDefinition()).toEqual({
      name: "",
      isActive: true,
      trigger: "",
      triggerConfig: {},
      conditions: [],
      steps: [{ afterDays: 0, actions: [] }],
    });
  });

  it("invoice reminder terms start a week after the due date with the payment reminder", () => {
    const invoice = workflowReminderDefinition("invoice");
    expect(invoice.trigger).toBe("invoice.overdue");
    expect(invoice.triggerConfig).toEqual({ days: 0 });
    expect(invoice.steps).toEqual([
      {
        afterDays: 7,
        actions: [
          {
            type: "send_payment_reminder",
            config: {
              subject: "Invoice {{document.number}} is overdue",
              body: paymentReminderBody,
              review: false,
            },
          },
        ],
      },
    ]);
    expect(paymentReminderBody.split("\n")).toEqual([
      "Hi {{contact.name}},",
      "",
      "Our records show that invoice {{document.number}} for {{document.total}}, due on {{document.dueDate}}, is still open. Could you let us know when we can expect payment?",
      "",
      "Thank you.",
    ]);
    const quote = workflowReminderDefinition("quote");
    expect([quote.trigger, quote.steps[0]?.afterDays, quote.steps[0]?.actions]).toEqual([
      "quote.expired",
      3,
      [{ type: "send_quote_reminder", config: {} }],
    ]);
  });

  it("a preset's copy drops step ids and a saved workflow's copy keeps them, both detached", () => {
    const definition = draft({
      name: "Chase",
      trigger: "lead.created",
      steps: [{ id: 4, afterDays: 0, actions: [action("create_task", { subject: "Call" })] }],
    });
    const fromPreset = workflowDraftFromPreset({
      key: "chase",
      group: "Sales",
      icon: "fa-bolt",
      name: "Chase",
      description: "",
      reminderFor: null,
      definition,
    });
    expect(fromPreset.steps[0]).toEqual({
      afterDays: 0,
      actions: [action("create_task", { subject: "Call" })],
    });
    const saved = workflowToDraft({
      ...definition,
      id: 3,
      runCount: 0,
      records: { active: 0, completed: 0, stopped: 0 },
    });
    expect(saved).not.toHaveProperty("id");
    expect(saved.steps[0]?.id).toBe(4);
    const config = saved.steps[0]?.actions[0]?.config;
    if (config) config.subject = "Changed";
    expect(definition.steps[0]?.actions[0]?.config.subject).toBe("Call");
  });
});
