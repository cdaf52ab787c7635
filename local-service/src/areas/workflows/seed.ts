/** Workflow automation as the service keeps it: options, presets and saved workflows with their records. */

export type WorkflowCondition = { field: string; op: string; value: string };
export type WorkflowAction = { type: string; config: Record<string, unknown> };
export type WorkflowStep = { id?: number; afterDays: number; actions: WorkflowAction[] };
export type WorkflowDefinition = {
  name: string;
  isActive: boolean;
  trigger: string;
  triggerConfig: Record<string, unknown>;
  conditions: WorkflowCondition[];
  steps: WorkflowStep[];
};
export type ReminderKind = "invoice" | "quote";
export type StoredWorkflow = WorkflowDefinition & {
  id: number;
  steps: Array<WorkflowStep & { id: number }>;
  reminderFor?: ReminderKind;
  isDefaultReminder?: boolean;
};
export type WorkflowRun = {
  id: number;
  step: number | null;
  status: "done" | "partial" | "failed" | "running";
  createdOn: string;
  log: Array<{ outcome: "done" | "skipped" | "failed"; message: string }>;
};
export type WorkflowRecord = {
  id: number;
  status: "active" | "completed" | "stopped";
  subjectType: string;
  subjectId: number;
  subjectLabel: string | null;
  stoppedReason: string | null;
  stepsDone: number;
  stepsTotal: number;
  nextDueOn: string | null;
  startedOn: string;
  runs: WorkflowRun[];
};

const paymentReminder = (afterDays: number, subject: string) => ({
  afterDays,
  actions: [
    {
      type: "send_payment_reminder",
      config: {
        subject,
        body: "Hi {{contact.name}},\n\nInvoice {{document.number}} for {{document.total}} is still open.\n\nThank you.",
        review: false,
      },
    },
  ],
});

export const workflowOptions = {
  triggers: [
    {
      value: "lead.created",
      label: "A new lead arrives",
      subject: "lead",
      scheduled: false,
      stopsWhen: "the lead is converted or lost",
    },
    {
      value: "lead.idle",
      label: "A lead has had no activity for N days",
      subject: "lead",
      scheduled: true,
      stopsWhen: "the lead gets new activity",
    },
    {
      value: "opportunity.stage_changed",
      label: "A deal moves to a stage",
      subject: "opportunity",
      scheduled: false,
      stopsWhen: "the deal is won or lost",
    },
    {
      value: "opportunity.won",
      label: "A deal is won",
      subject: "opportunity",
      scheduled: false,
      stopsWhen: "the deal is reopened",
    },
    {
      value: "quote.sent",
      label: "A quote is sent",
      subject: "quote",
      scheduled: false,
      stopsWhen: "the quote is accepted or declined",
    },
    {
      value: "quote.expired",
      label: "A quote expired N days ago",
      subject: "quote",
      scheduled: true,
      stopsWhen: "the quote is accepted or declined",
    },
    {
      value: "invoice.overdue",
      label: "An invoice is N days overdue",
      subject: "invoice",
      scheduled: true,
      stopsWhen: "the invoice is paid",
    },
  ],
  actions: [
    {
      value: "create_task",
      label: "Create a task",
      triggers: [
        "lead.created",
        "lead.idle",
        "opportunity.stage_changed",
        "opportunity.won",
        "quote.sent",
        "quote.expired",
        "invoice.overdue",
      ],
    },
    {
      value: "notify_user",
      label: "Notify a team member",
      triggers: [
        "lead.created",
        "lead.idle",
        "opportunity.stage_changed",
        "opportunity.won",
        "quote.sent",
        "quote.expired",
        "invoice.overdue",
      ],
    },
    {
      value: "assign_owner",
      label: "Assign an owner",
      triggers: ["lead.created", "opportunity.stage_changed"],
    },
    {
      value: "move_stage",
      label: "Move the deal to a stage",
      triggers: ["opportunity.stage_changed", "quote.sent"],
    },
    {
      value: "email_contact",
      label: "E-mail the customer",
      triggers: ["lead.created", "opportunity.stage_changed", "opportunity.won", "quote.sent"],
    },
    { value: "send_quote_reminder", label: "Send a quote reminder", triggers: ["quote.expired"] },
    { value: "send_payment_reminder", label: "Send a payment reminder", triggers: ["invoice.overdue"] },
  ],
  conditionFields: {
    lead: [
      { field: "source", kind: "leadSource", operators: ["eq", "neq"] },
      { field: "status", kind: "leadStatus", operators: ["eq", "neq"] },
      { field: "score", kind: "number", operators: ["gte", "lte", "eq"] },
      { field: "company", kind: "text", operators: ["contains", "eq", "empty", "not_empty"] },
      { field: "email", kind: "text", operators: ["contains", "empty", "not_empty"] },
    ],
    opportunity: [
      { field: "pipelineId", kind: "pipeline", operators: ["eq", "neq"] },
      { field: "stageId", kind: "stage", operators: ["eq", "neq"] },
      { field: "amount", kind: "number", operators: ["gte", "lte"] },
    ],
    quote: [
      { field: "total", kind: "number", operators: ["gte", "lte"] },
      { field: "currency", kind: "text", operators: ["eq", "neq"] },
    ],
    invoice: [
      { field: "total", kind: "number", operators: ["gte", "lte"] },
      { field: "country", kind: "text", operators: ["eq", "neq"] },
    ],
  },
  pipelines: [
    {
      id: 1,
      name: "Sales",
      stages: [
        { id: 11, name: "New" },
        { id: 12, name: "Qualified" },
        { id: 13, name: "Proposal" },
        { id: 14, name: "Won" },
      ],
    },
    {
      id: 2,
      name: "Renewals",
      stages: [
        { id: 21, name: "Due" },
        { id: 22, name: "Renewed" },
      ],
    },
  ],
  users: [
    { value: "1", label: "Demo User" },
    { value: "2", label: "Priya Shah" },
    { value: "3", label: "Tom Berg" },
  ],
  leadSources: [
    { value: "web", label: "Website" },
    { value: "referral", label: "Referral" },
    { value: "fair", label: "Trade fair" },
  ],
  leadStatuses: [
    { value: "new", label: "New" },
    { value: "contacted", label: "Contacted" },
    { value: "qualified", label: "Qualified" },
  ],
  mergeFields: [
    "contact.name",
    "company.name",
    "opportunity.name",
    "document.number",
    "document.total",
    "document.dueDate",
  ],
  presets: [
    {
      key: "web-lead-assign",
      group: "Leads",
      icon: "fa-user-plus",
      name: "Assign new web leads",
      description: "Give every website lead an owner and a call task for the same day.",
      reminderFor: null,
      definition: {
        name: "Assign new web leads",
        isActive: true,
        trigger: "lead.created",
        triggerConfig: {},
        conditions: [{ field: "source", op: "eq", value: "web" }],
        steps: [
          {
            afterDays: 0,
            actions: [
              { type: "assign_owner", config: { userId: "2" } },
              {
                type: "create_task",
                config: {
                  subject: "Call {{contact.name}}",
                  description: "",
                  dueInDays: 1,
                  priority: "high",
                  assignTo: "owner",
                  sendEmail: false,
                },
              },
            ],
          },
        ],
      },
    },
    {
      key: "deal-won-notify",
      group: "Deals",
      icon: "fa-bell",
      name: "Celebrate won deals",
      description: "Tell the owner's manager when a deal reaches Won.",
      reminderFor: null,
      definition: {
        name: "Celebrate won deals",
        isActive: true,
        trigger: "opportunity.stage_changed",
        triggerConfig: { toStageId: 14 },
        conditions: [],
        steps: [
          {
            afterDays: 0,
            actions: [
              {
                type: "notify_user",
                config: { message: "{{opportunity.name}} was won", assignTo: "user", userId: "1" },
              },
            ],
          },
        ],
      },
    },
    {
      key: "overdue-invoice-task",
      group: "Invoices",
      icon: "fa-file-invoice-dollar",
      name: "Chase overdue invoices",
      description: "Create a task for whoever owns the customer when an invoice is two weeks late.",
      reminderFor: null,
      definition: {
        name: "Chase overdue invoices",
        isActive: true,
        trigger: "invoice.overdue",
        triggerConfig: { days: 14 },
        conditions: [],
        steps: [
          {
            afterDays: 0,
            actions: [
              {
                type: "create_task",
                config: {
                  subject: "Chase {{document.number}}",
                  description: "",
                  dueInDays: 1,
                  priority: "medium",
                  assignTo: "owner",
                  sendEmail: false,
                },
              },
            ],
          },
        ],
      },
    },
    {
      key: "payment-reminders",
      group: "Reminder terms",
      icon: "fa-envelope-open-text",
      name: "Friendly payment reminders",
      description: "A reminder a week after the due date and another a week later.",
      reminderFor: "invoice",
      definition: {
        name: "Friendly payment reminders",
        isActive: true,
        trigger: "invoice.overdue",
        triggerConfig: { days: 0 },
        conditions: [],
        steps: [
          paymentReminder(7, "Invoice {{document.number}} is overdue"),
          paymentReminder(14, "Second reminder: {{document.number}}"),
        ],
      },
    },
    {
      key: "quote-follow-up",
      group: "Reminder terms",
      icon: "fa-file-signature",
      name: "Expired quote follow-up",
      description: "Remind the customer three days after a quote expired.",
      reminderFor: "quote",
      definition: {
        name: "Expired quote follow-up",
        isActive: true,
        trigger: "quote.expired",
        triggerConfig: { days: 0 },
        conditions: [],
        steps: [{ afterDays: 3, actions: [{ type: "send_quote_reminder", config: {} }] }],
      },
    },
  ],
};

/** The CRM's seeded workflows: one with a plain history, one with a run of a step since removed. */
export function crmWorkflowSeed(): StoredWorkflow[] {
  return [
    {
      id: 1,
      name: "Chase overdue invoices",
      isActive: true,
      trigger: "invoice.overdue",
      triggerConfig: { days: 14 },
      conditions: [],
      steps: [
        {
          id: 101,
          afterDays: 0,
          actions: [
            {
              type: "create_task",
              config: {
                subject: "Chase {{document.number}}",
                description: "",
                dueInDays: 1,
                priority: "medium",
                assignTo: "owner",
                sendEmail: false,
              },
            },
          ],
        },
      ],
    },
    {
      id: 2,
      name: "Welcome web leads",
      isActive: false,
      trigger: "lead.created",
      triggerConfig: {},
      conditions: [{ field: "source", op: "eq", value: "web" }],
      steps: [
        { id: 201, afterDays: 0, actions: [{ type: "assign_owner", config: { userId: "2" } }] },
        {
          id: 202,
          afterDays: 3,
          actions: [
            {
              type: "create_task",
              config: {
                subject: "Follow up",
                description: "",
                dueInDays: 1,
                priority: "medium",
                assignTo: "owner",
                sendEmail: false,
              },
            },
          ],
        },
      ],
    },
  ];
}

export function crmRecordSeed(): Record<number, WorkflowRecord[]> {
  return {
    1: [
      {
        id: 1001,
        status: "completed",
        subjectType: "invoice",
        subjectId: 501,
        subjectLabel: "Invoice 2025-0042",
        stoppedReason: null,
        stepsDone: 1,
        stepsTotal: 1,
        nextDueOn: null,
        startedOn: "2025-05-02",
        runs: [
          {
            id: 1,
            step: 1,
            status: "done",
            createdOn: "2025-05-02T09:00:00",
            log: [{ outcome: "done", message: "Task created for Demo User" }],
          },
        ],
      },
      {
        id: 1002,
        status: "stopped",
        subjectType: "invoice",
        subjectId: 502,
        subjectLabel: null,
        stoppedReason: "the invoice is paid",
        stepsDone: 0,
        stepsTotal: 1,
        nextDueOn: null,
        startedOn: "2025-05-10",
        runs: [],
      },
    ],
    2: [
      {
        id: 2001,
        status: "active",
        subjectType: "opportunity",
        subjectId: 77,
        subjectLabel: "Acme renewal",
        stoppedReason: null,
        stepsDone: 1,
        stepsTotal: 2,
        nextDueOn: "2025-06-04",
        startedOn: "2025-06-01",
        runs: [
          {
            id: 2,
            step: 1,
            status: "done",
            createdOn: "2025-06-01T10:15:00",
            log: [{ outcome: "done", message: "Owner set to Priya Shah" }],
          },
          {
            id: 3,
            step: null,
            status: "partial",
            createdOn: "2025-06-01T10:15:00",
            log: [
              { outcome: "done", message: "Welcome e-mail sent" },
              { outcome: "skipped", message: "Contact opted out of automated e-mail" },
            ],
          },
        ],
      },
    ],
  };
}

export function reminderWorkflowSeed(): StoredWorkflow[] {
  return [
    {
      id: 51,
      name: "Standard payment reminders",
      isActive: true,
      trigger: "invoice.overdue",
      triggerConfig: { days: 0 },
      conditions: [],
      steps: [{ id: 5101, ...paymentReminder(7, "Invoice {{document.number}} is overdue") }],
      reminderFor: "invoice",
      isDefaultReminder: true,
    },
  ];
}
