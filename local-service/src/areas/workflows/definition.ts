import { z } from "zod";
import type { WorkflowDefinition, WorkflowStep } from "./seed.js";
import { workflowOptions } from "./seed.js";

const ADD_STEP = { error: "Add at least one step." };
const CONDITION = { error: "Every condition needs a field and an operator." };
const NAME = { error: "Enter a name." };
const TRIGGER = { error: "Choose what starts the workflow." };

const looseRecord = z.record(z.string(), z.unknown());

const action = z.object({ type: z.string(ADD_STEP), config: looseRecord.catch({}) }, ADD_STEP);

const step = z
  .object(
    {
      id: z.number().optional().catch(undefined),
      afterDays: z.number(ADD_STEP),
      actions: z.array(action, ADD_STEP),
    },
    ADD_STEP,
  )
  .transform(({ id, afterDays, actions }): WorkflowStep => ({
    ...(id === undefined ? {} : { id }),
    afterDays: Math.max(0, Math.trunc(afterDays)),
    actions,
  }));

const condition = z.object(
  { field: z.string(CONDITION), op: z.string(CONDITION), value: z.string().catch("") },
  CONDITION,
);

const definitionShape = {
  name: z.string(NAME).trim().min(1, NAME),
  isActive: z
    .unknown()
    .optional()
    .transform((value) => value !== false),
  trigger: z
    .string(TRIGGER)
    .refine((value) => workflowOptions.triggers.some((option) => option.value === value), TRIGGER),
  triggerConfig: looseRecord.catch({}),
  // Anything but a list reads as no conditions.
  conditions: z.preprocess((value) => (Array.isArray(value) ? value : []), z.array(condition)),
  steps: z
    .array(step, ADD_STEP)
    .min(1, ADD_STEP)
    .refine((steps) => steps.every((entry) => entry.actions.length > 0), {
      error: "Every step needs an action.",
    }),
};

/** A workflow as the forms send it; the problems are answered by field. */
export const workflowBody = z.object(definitionShape, { error: "Send the workflow as an object." });

/** Reminder terms: a workflow that says whether it reminds of invoices or quotes, and if it is the default. */
export const reminderWorkflowBody = z.object(
  {
    ...definitionShape,
    reminderFor: z.enum(["invoice", "quote"], {
      error: "Say whether these are invoice or quote reminder terms.",
    }),
    isDefault: z
      .unknown()
      .optional()
      .transform((value) => value === true),
  },
  { error: "Send the workflow as an object." },
);

export function definitionOf(body: z.output<typeof workflowBody>): WorkflowDefinition {
  const { name, isActive, trigger, triggerConfig, conditions, steps } = body;
  return { name, isActive, trigger, triggerConfig, conditions, steps };
}
