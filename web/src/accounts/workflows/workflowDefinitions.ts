import type {
  ReminderKind,
  Workflow,
  WorkflowAction,
  WorkflowDefinition,
  WorkflowPreset,
} from "./workflowSchemas";

export const paymentReminderSubject = "Invoice {{document.number}} is overdue";
export const paymentReminderBody = [
  "Hi {{contact.name}},",
  "",
  "Our records show that invoice {{document.number}} for {{document.total}}, due on {{document.dueDate}}, is still open. Could you let us know when we can expect payment?",
  "",
  "Thank you.",
].join("\n");

/** The configuration an action starts with when it is added to a step. */
export function workflowActionDefaults(type: string): Record<string, unknown> {
  switch (type) {
    case "create_task":
      return {
        subject: "",
        description: "",
        dueInDays: 1,
        priority: "medium",
        assignTo: "owner",
        sendEmail: false,
      };
    case "notify_user":
      return { message: "", assignTo: "owner" };
    case "assign_owner":
      return { userId: "" };
    case "move_stage":
      return { stageId: "" };
    case "email_contact":
      return { subject: "", body: "" };
    case "send_payment_reminder":
      return { subject: paymentReminderSubject, body: paymentReminderBody, review: false };
    default:
      return {};
  }
}

export function newWorkflowAction(type: string): WorkflowAction {
  return { type, config: workflowActionDefaults(type) };
}

const actionIcons: Record<string, string> = {
  create_task: "fa-tasks",
  notify_user: "fa-bell",
  assign_owner: "fa-user-tag",
  move_stage: "fa-columns",
  email_contact: "fa-envelope",
  send_payment_reminder: "fa-file-invoice-dollar",
  send_quote_reminder: "fa-file-signature",
};

export function workflowActionIcon(type: string): string {
  return actionIcons[type] ?? "fa-bolt";
}

export function workflowBlankDefinition(): WorkflowDefinition {
  return {
    name: "",
    isActive: true,
    trigger: "",
    triggerConfig: {},
    conditions: [],
    steps: [{ afterDays: 0, actions: [] }],
  };
}

/** A new set of reminder terms: counted from the due date (invoices) or the expiry (quotes). */
export function workflowReminderDefinition(kind: ReminderKind): WorkflowDefinition {
  const invoice = kind === "invoice";
  return {
    name: "",
    isActive: true,
    trigger: invoice ? "invoice.overdue" : "quote.expired",
    triggerConfig: { days: 0 },
    conditions: [],
    steps: [
      {
        afterDays: invoice ? 7 : 3,
        actions: [newWorkflowAction(invoice ? "send_payment_reminder" : "send_quote_reminder")],
      },
    ],
  };
}

function copyDefinition(definition: WorkflowDefinition, keepStepIds: boolean): WorkflowDefinition {
  return {
    name: definition.name,
    isActive: definition.isActive,
    trigger: definition.trigger,
    triggerConfig: structuredClone(definition.triggerConfig),
    conditions: definition.conditions.map((condition) => ({ ...condition })),
    steps: definition.steps.map((step) => ({
      ...(keepStepIds && step.id !== undefined ? { id: step.id } : {}),
      afterDays: step.afterDays,
      actions: step.actions.map((action) => ({ type: action.type, config: structuredClone(action.config) })),
    })),
  };
}

/** A new editable definition copied from a preset, without step ids. */
export function workflowDraftFromPreset(preset: WorkflowPreset): WorkflowDefinition {
  return copyDefinition(preset.definition, false);
}

/** An editable copy of a saved workflow's definition that keeps its step ids. */
export function workflowToDraft(workflow: Workflow): WorkflowDefinition {
  return copyDefinition(workflow, true);
}
