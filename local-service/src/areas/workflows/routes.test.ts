import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, url } = signedInServer();

type Listed = {
  id: number;
  name: string;
  steps: Array<{ id: number; afterDays: number }>;
  runCount: number;
  records: Record<string, number>;
  isDefaultReminder?: boolean;
};

const definition = {
  name: "Nudge idle leads",
  isActive: true,
  trigger: "lead.idle",
  triggerConfig: { days: 5 },
  conditions: [],
  steps: [{ afterDays: 0, actions: [{ type: "notify_user", config: { assignTo: "owner", message: "" } }] }],
};

describe("CRM workflows", () => {
  it("lists the seeded workflows with their record counts, one with a run of a removed step", async () => {
    const { body } = await call("GET", "/api/v1/crm/workflows");
    const workflows = body.workflows as Listed[];
    expect(workflows.map((workflow) => [workflow.name, workflow.runCount, workflow.records])).toEqual([
      ["Chase overdue invoices", 2, { active: 0, completed: 1, stopped: 1 }],
      ["Welcome web leads", 1, { active: 1, completed: 0, stopped: 0 }],
    ]);
    const records = await call("GET", "/api/v1/crm/workflows/2/records");
    const runs = (records.body.records as Array<{ runs: Array<{ step: number | null }> }>)[0]?.runs;
    expect(runs?.map((run) => run.step)).toEqual([1, null]);
  });

  it("creates, updates keeping step ids, and deletes", async () => {
    const created = await call("POST", "/api/v1/crm/workflows", definition);
    expect(created.status).toBe(201);
    const saved = created.body as unknown as Listed;
    const stepId = saved.steps[0]?.id;
    expect(saved).toMatchObject({ name: "Nudge idle leads", runCount: 0 });

    const updated = await call("PUT", `/api/v1/crm/workflows/${saved.id}`, {
      ...definition,
      isActive: false,
      steps: [
        { ...definition.steps[0], id: stepId },
        { afterDays: 7, actions: [{ type: "create_task", config: {} }] },
      ],
    });
    expect(updated.status).toBe(200);
    const steps = (updated.body as unknown as Listed).steps;
    expect(steps[0]?.id).toBe(stepId);
    expect(steps[1]?.id).not.toBe(stepId);

    expect((await call("DELETE", `/api/v1/crm/workflows/${saved.id}`)).status).toBe(200);
    expect((await call("DELETE", `/api/v1/crm/workflows/${saved.id}`)).status).toBe(404);
  });

  it.each([
    ["a blank name", { ...definition, name: " " }, "name"],
    ["an unknown trigger", { ...definition, trigger: "ticket.opened" }, "trigger"],
    ["a step without actions", { ...definition, steps: [{ afterDays: 0, actions: [] }] }, "steps"],
  ])("refuses %s with a 422 by field", async (_name, body, field) => {
    const answer = await call("POST", "/api/v1/crm/workflows", body);
    expect(answer.status).toBe(422);
    expect(Object.keys(answer.body.errors as object)).toEqual([field]);
  });

  it("asks for a signed-in user", async () => {
    const response = await fetch(url("/api/v1/crm/workflows/options"));
    expect(response.status).toBe(401);
  });
});

describe("reminder terms", () => {
  it("lists by kind and makes new default terms the only default of their kind", async () => {
    const created = await call("POST", "/api/v1/settings/reminder-workflows", {
      ...definition,
      trigger: "invoice.overdue",
      triggerConfig: { days: 0 },
      steps: [{ afterDays: 7, actions: [{ type: "send_payment_reminder", config: {} }] }],
      reminderFor: "invoice",
      isDefault: true,
    });
    expect(created.status).toBe(201);
    const invoices = (await call("GET", "/api/v1/settings/reminder-workflows?kind=invoice")).body
      .workflows as Listed[];
    expect(invoices.map((workflow) => [workflow.name, workflow.isDefaultReminder])).toEqual([
      ["Standard payment reminders", false],
      ["Nudge idle leads", true],
    ]);
    const quotes = (await call("GET", "/api/v1/settings/reminder-workflows?kind=quote")).body
      .workflows as Listed[];
    expect(quotes).toEqual([]);
  });

  it("needs the kind of the terms", async () => {
    const answer = await call("POST", "/api/v1/settings/reminder-workflows", definition);
    expect(answer).toMatchObject({ status: 422, body: { errors: { reminderFor: [expect.any(String)] } } });
  });
});
