import { z } from "zod";

const recordId = z.union([z.number(), z.string()]);

export const workflowConditionSchema = z.object({
  field: z.string(),
  op: z.string(),
  value: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
});

export const workflowActionSchema = z.object({
  type: z.string(),
  config: z
    .record(z.string(), z.unknown())
    .nullish()
    .transform((config) => config ?? {}),
});

export const workflowStepSchema = z.object({
  id: recordId.optional(),
  afterDays: z.number(),
  actions: z.array(workflowActionSchema),
});

export const workflowTriggerConfigSchema = z.object({
  days: z.number().optional(),
  toStageId: recordId.nullable().optional(),
});

export const workflowDefinitionSchema = z.object({
  name: z.string(),
  isActive: z.boolean(),
  trigger: z.string(),
  triggerConfig: workflowTriggerConfigSchema.nullish().transform((config) => config ?? {}),
  conditions: z.array(workflowConditionSchema),
  steps: z.array(workflowStepSchema),
});

export const workflowSchema = workflowDefinitionSchema.extend({
  id: recordId,
  runCount: z.number(),
  records: z.object({ active: z.number(), completed: z.number(), stopped: z.number() }),
  isDefaultReminder: z.boolean().optional(),
});

const valueLabel = z.object({ value: z.string(), label: z.string() });

export const workflowPresetSchema = z.object({
  key: z.string(),
  group: z.string(),
  icon: z.string(),
  name: z.string(),
  description: z.string(),
  reminderFor: z.enum(["invoice", "quote"]).nullable(),
  definition: workflowDefinitionSchema,
});

export const workflowOptionsSchema = z.object({
  triggers: z.array(
    z.object({
      value: z.string(),
      label: z.string(),
      subject: z.string(),
      scheduled: z.boolean(),
      stopsWhen: z.string(),
    }),
  ),
  actions: z.array(z.object({ value: z.string(), label: z.string(), triggers: z.array(z.string()) })),
  conditionFields: z.record(
    z.string(),
    z.array(z.object({ field: z.string(), kind: z.string(), operators: z.array(z.string()) })),
  ),
  pipelines: z.array(
    z.object({
      id: recordId,
      name: z.string(),
      stages: z.array(z.object({ id: recordId, name: z.string() })),
    }),
  ),
  users: z.array(valueLabel),
  leadSources: z.array(valueLabel),
  leadStatuses: z.array(valueLabel),
  mergeFields: z.array(z.string()),
  presets: z.array(workflowPresetSchema),
});

export const workflowRecordSchema = z.object({
  id: recordId,
  status: z.enum(["active", "completed", "stopped"]),
  subjectType: z.string(),
  subjectId: recordId,
  subjectLabel: z.string().nullable(),
  stoppedReason: z.string().nullable(),
  stepsDone: z.number(),
  stepsTotal: z.number(),
  nextDueOn: z.string().nullable(),
  startedOn: z.string(),
  runs: z.array(
    z.object({
      id: recordId,
      step: z.number().nullable(),
      status: z.enum(["done", "partial", "failed", "running"]),
      createdOn: z.string(),
      log: z.array(z.object({ outcome: z.enum(["done", "skipped", "failed"]), message: z.string() })),
    }),
  ),
});

export type RecordId = z.infer<typeof recordId>;
export type WorkflowCondition = z.infer<typeof workflowConditionSchema>;
export type WorkflowAction = z.infer<typeof workflowActionSchema>;
export type WorkflowStep = z.infer<typeof workflowStepSchema>;
export type WorkflowTriggerConfig = z.infer<typeof workflowTriggerConfigSchema>;
export type WorkflowDefinition = z.infer<typeof workflowDefinitionSchema>;
export type Workflow = z.infer<typeof workflowSchema>;
export type WorkflowPreset = z.infer<typeof workflowPresetSchema>;
export type WorkflowOptions = z.infer<typeof workflowOptionsSchema>;
export type WorkflowTriggerOption = WorkflowOptions["triggers"][number];
export type WorkflowRecord = z.infer<typeof workflowRecordSchema>;
export type ReminderKind = "invoice" | "quote";
