import type { WorkflowOptions } from "./workflowSchemas";

/** A small options answer for the workflow tests: a lead, a deal and two scheduled triggers. */
export function workflowTestOptions(): WorkflowOptions {
  return {
    triggers: [
      {
        value: "lead.created",
        label: "A lead arrives",
        subject: "lead",
        scheduled: false,
        stopsWhen: "the lead is converted",
      },
      {
        value: "lead.idle",
        label: "A lead is idle for N days",
        subject: "lead",
        scheduled: true,
        stopsWhen: "the lead is touched",
      },
      {
        value: "opportunity.stage_changed",
        label: "A deal moves to a stage",
        subject: "opportunity",
        scheduled: false,
        stopsWhen: "the deal is closed",
      },
      {
        value: "invoice.overdue",
        label: "An invoice is N days overdue",
        subject: "invoice",
        scheduled: true,
        stopsWhen: "the invoice is paid",
      },
      {
        value: "quote.expired",
        label: "A quote expired N days ago",
        subject: "quote",
        scheduled: true,
        stopsWhen: "the quote is accepted",
      },
    ],
    actions: [
      {
        value: "create_task",
        label: "Create a task",
        triggers: ["lead.created", "lead.idle", "opportunity.stage_changed", "invoice.overdue"],
      },
      {
        value: "notify_user",
        label: "Notify a user",
        triggers: ["lead.created", "opportunity.stage_changed"],
      },
      { value: "assign_owner", label: "Assign an owner", triggers: ["lead.created"] },
      { value: "move_stage", label: "Move the deal", triggers: ["opportunity.stage_changed"] },
      {
        value: "email_contact",
        label: "E-mail the customer",
        triggers: ["lead.created", "opportunity.stage_changed"],
      },
      { value: "send_payment_reminder", label: "Send a payment reminder", triggers: ["invoice.overdue"] },
      { value: "send_quote_reminder", label: "Send a quote reminder", triggers: ["quote.expired"] },
    ],
    conditionFields: {
      lead: [
        { field: "source", kind: "leadSource", operators: ["eq", "neq"] },
        { field: "status", kind: "leadStatus", operators: ["eq", "neq"] },
        { field: "score", kind: "number", operators: ["gte", "lte"] },
        { field: "company", kind: "text", operators: ["contains", "empty", "not_empty"] },
      ],
      opportunity: [
        { field: "pipelineId", kind: "pipeline", operators: ["eq", "neq"] },
        { field: "stageId", kind: "stage", operators: ["eq", "neq"] },
        { field: "amount", kind: "number", operators: ["gte", "lte"] },
      ],
    },
    pipelines: [
      {
        id: 1,
        name: "Sales",
        stages: [
          { id: 11, name: "Qualified" },
          { id: 12, name: "Proposal" },
        ],
      },
      { id: 2, name: "Renewals", stages: [{ id: 21, name: "Due" }] },
    ],
    users: [
      { value: "7", label: "Priya Shah" },
      { value: "8", label: "Tom Berg" },
    ],
    leadSources: [{ value: "web", label: "Website" }],
    leadStatuses: [{ value: "new", label: "New" }],
    mergeFields: ["contact.name", "document.number"],
    presets: [],
  };
}
