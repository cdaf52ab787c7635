import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { fireEvent, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { ReactNode } from "react";
import { describe, expect, it, vi } from "vitest";
import { ToastProvider } from "../../foundation/ui/ToastProvider";
import { paymentReminderSubject } from "./workflowDefinitions";
import { WorkflowEditor, type WorkflowEditorProps } from "./WorkflowEditor";
import { WorkflowFlowchart } from "./WorkflowFlowchart";
import type { WorkflowDefinition } from "./workflowSchemas";
import { workflowTestOptions } from "./workflowTestOptions";

const options = workflowTestOptions();

type Sent = { method: string; url: string; body: unknown };

/** Answers every write after `release()` is called, recording what was sent. */
function stubService() {
  const sent: Sent[] = [];
  const waiting: Array<() => void> = [];
  vi.stubGlobal(
    "fetch",
    vi.fn((input: string | URL | Request, init: RequestInit = {}) => {
      sent.push({
        method: init.method ?? "GET",
        url: String(input),
        body: init.body ? JSON.parse(String(init.body)) : null,
      });
      return new Promise<Response>((resolve) =>
        waiting.push(() => resolve(Response.json({}, { status: 201 }))),
      );
    }),
  );
  return { sent, release: () => waiting.splice(0).forEach((answer) => answer()) };
}

function renderEditor(props: Partial<WorkflowEditorProps> = {}) {
  const onSaved = vi.fn();
  const client = new QueryClient();
  const wrap = (children: ReactNode) => (
    <QueryClientProvider client={client}>
      <ToastProvider>{children}</ToastProvider>
    </QueryClientProvider>
  );
  render(
    wrap(
      <WorkflowEditor workflow={null} options={options} onClose={() => {}} onSaved={onSaved} {...props} />,
    ),
  );
  return { onSaved };
}

const saveButton = () => screen.getByRole("button", { name: "Save" });

describe("WorkflowEditor", () => {
  it("a blank workflow opens on the trigger pane and saves only with a name, a trigger and an action in every step", async () => {
    renderEditor();
    expect(screen.getByRole("dialog", { name: "New workflow" })).toBeInTheDocument();
    expect(screen.getByLabelText("Name")).toHaveFocus();
    expect(screen.getByLabelText("This happens")).toHaveValue("");
    const chart = screen.getByRole("group", { name: "Workflow flowchart" });
    expect(within(chart).getByText("No actions yet — click to add one")).toBeInTheDocument();
    expect(saveButton()).toBeDisabled();

    fireEvent.change(screen.getByLabelText("Name"), { target: { value: "Welcome leads" } });
    await userEvent.selectOptions(screen.getByLabelText("This happens"), "lead.created");
    expect(saveButton()).toBeDisabled();
    await userEvent.click(within(chart).getByText("No actions yet — click to add one"));
    await userEvent.selectOptions(screen.getByRole("combobox", { name: "+ Add an action…" }), "create_task");
    expect(within(chart).getByText("Task for the record's owner")).toBeInTheDocument();
    expect(saveButton()).toBeEnabled();
  });

  it("a double click on Save sends one workflow", async () => {
    const service = stubService();
    const { onSaved } = renderEditor({
      initialDraft: {
        name: "Chase",
        isActive: true,
        trigger: "lead.created",
        triggerConfig: {},
        conditions: [],
        steps: [{ afterDays: 0, actions: [{ type: "notify_user", config: { assignTo: "owner" } }] }],
      },
    });
    fireEvent.click(saveButton());
    fireEvent.click(saveButton());
    await vi.waitFor(() => expect(saveButton()).toBeDisabled());
    service.release();
    await vi.waitFor(() => expect(onSaved).toHaveBeenCalledTimes(1));
    expect(service.sent.map((call) => [call.method, call.url])).toEqual([["POST", "/api/v1/crm/workflows"]]);
    expect(await screen.findByText("Workflow saved.")).toBeInTheDocument();
  });

  it("shows the service's refusal at the top of the dialog", async () => {
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => Response.json({ errors: { name: ["Enter a name."] } }, { status: 422 })),
    );
    const { onSaved } = renderEditor({
      initialDraft: {
        name: "Chase",
        isActive: true,
        trigger: "lead.created",
        triggerConfig: {},
        conditions: [],
        steps: [{ afterDays: 0, actions: [{ type: "notify_user", config: {} }] }],
      },
    });
    await userEvent.click(saveButton());
    expect(await screen.findByRole("alert")).toHaveTextContent("Enter a name.");
    expect(onSaved).not.toHaveBeenCalled();
    expect(saveButton()).toBeEnabled();
  });

  it("invoice reminder terms start with the payment reminder, keep their trigger and save as reminder terms", async () => {
    const service = stubService();
    renderEditor({ reminder: { kind: "invoice" } });
    expect(screen.getByLabelText("Subject")).toHaveValue(paymentReminderSubject);
    expect(screen.getByLabelText("Days after the start")).toHaveValue("7");
    await userEvent.click(screen.getByRole("button", { name: /When/ }));
    expect(screen.getByLabelText("This happens")).toBeDisabled();
    expect(screen.getByText("Reminder terms always count from the due date.")).toBeInTheDocument();

    fireEvent.change(screen.getByLabelText("Name"), { target: { value: "Gentle" } });
    await userEvent.click(screen.getByLabelText("Default — for customers with no reminder terms chosen"));
    await userEvent.click(saveButton());
    service.release();
    expect(service.sent[0]).toMatchObject({
      method: "POST",
      url: "/api/v1/settings/reminder-workflows",
      body: { name: "Gentle", trigger: "invoice.overdue", reminderFor: "invoice", isDefault: true },
    });
  });

  it("edits a saved workflow with a PUT keeping its step ids; a negative day becomes 0", async () => {
    const service = stubService();
    renderEditor({
      workflow: {
        id: 9,
        name: "Chase",
        isActive: true,
        trigger: "invoice.overdue",
        triggerConfig: { days: 14 },
        conditions: [],
        steps: [{ id: 90, afterDays: 2, actions: [{ type: "create_task", config: { subject: "Call" } }] }],
        runCount: 0,
        records: { active: 0, completed: 0, stopped: 0 },
      },
    });
    expect(screen.getByRole("dialog", { name: "Edit workflow" })).toBeInTheDocument();
    fireEvent.change(screen.getByLabelText("Days after the start"), { target: { value: "-3" } });
    fireEvent.blur(screen.getByLabelText("Days after the start"));
    expect(screen.getByLabelText("Days after the start")).toHaveValue("0");
    await userEvent.click(saveButton());
    service.release();
    expect(service.sent[0]).toMatchObject({ method: "PUT", url: "/api/v1/crm/workflows/9" });
    expect((service.sent[0]?.body as WorkflowDefinition).steps).toEqual([
      { id: 90, afterDays: 0, actions: [{ type: "create_task", config: { subject: "Call" } }] },
    ]);
  });
});

describe("WorkflowFlowchart", () => {
  const draft = (patch: Partial<WorkflowDefinition>): WorkflowDefinition => ({
    name: "",
    isActive: true,
    trigger: "lead.idle",
    triggerConfig: { days: 3 },
    conditions: [],
    steps: [
      { afterDays: 5, actions: [{ type: "create_task", config: {} }] },
      { afterDays: 0, actions: [{ type: "notify_user", config: {} }] },
      { afterDays: 0, actions: [] },
    ],
    ...patch,
  });

  it("orders steps by day and labels the waits; later arrows say when the workflow stops", () => {
    render(
      <WorkflowFlowchart
        draft={draft({})}
        options={options}
        selected={{ kind: "trigger" }}
        onSelect={() => {}}
        onAddStep={() => {}}
      />,
    );
    expect(screen.getByText("A lead is idle for 3 days")).toBeInTheDocument();
    expect([...document.querySelectorAll(".wf-arrow__label")].map((label) => label.textContent)).toEqual([
      "immediately",
      "same day",
      "wait 5 day(s)",
    ]);
    expect(screen.getAllByText("stops if the lead is touched")).toHaveLength(2);
    expect(
      [...document.querySelectorAll(".wf-node--step .wf-kicker")].map((kicker) => kicker.textContent),
    ).toEqual(["Step 1 · on the day", "Step 2 · on the day", "Step 3 · day 5"]);
    expect(screen.getByText("Any record")).toBeInTheDocument();
  });

  it("shows two conditions and an ellipsis, a No exit and Yes before the first step", () => {
    const conditions = [
      { field: "source", op: "eq", value: "web" },
      { field: "status", op: "eq", value: "new" },
      { field: "company", op: "empty", value: "" },
    ];
    render(
      <WorkflowFlowchart
        draft={draft({ conditions })}
        options={options}
        selected={{ kind: "trigger" }}
        onSelect={() => {}}
        onAddStep={() => {}}
      />,
    );
    expect(document.querySelector(".wf-decision__text")?.textContent).toBe(
      "Only ifSource is Website and Status is New …",
    );
    expect(screen.getByText("No")).toBeInTheDocument();
    expect(document.querySelector(".wf-arrow__label")?.textContent).toBe("Yes · immediately");
  });

  it("offers a new step until there are ten", async () => {
    const onAddStep = vi.fn();
    const steps = Array.from({ length: 10 }, (_, day) => ({ afterDays: day, actions: [] }));
    const { rerender } = render(
      <WorkflowFlowchart
        draft={draft({})}
        options={options}
        selected={{ kind: "trigger" }}
        onSelect={() => {}}
        onAddStep={onAddStep}
      />,
    );
    await userEvent.click(screen.getByRole("button", { name: "Add a step" }));
    expect(onAddStep).toHaveBeenCalled();
    rerender(
      <WorkflowFlowchart
        draft={draft({ steps })}
        options={options}
        selected={{ kind: "trigger" }}
        onSelect={() => {}}
        onAddStep={onAddStep}
      />,
    );
    expect(screen.queryByRole("button", { name: "Add a step" })).toBeNull();
  });
});
