import type { WorkflowAction, WorkflowCondition, WorkflowDefinition, WorkflowStep } from "./seed.js";
import { workflowOptions } from "./seed.js";

type Checked = { definition: WorkflowDefinition } | { errors: Record<string, string[]> };

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

function readAction(value: unknown): WorkflowAction | null {
  if (!isRecord(value) || typeof value.type !== "string") return null;
  return { type: value.type, config: isRecord(value.config) ? value.config : {} };
}

function readStep(value: unknown): WorkflowStep | null {
  if (!isRecord(value) || typeof value.afterDays !== "number" || !Array.isArray(value.actions)) return null;
  const actions = value.actions.map(readAction);
  if (actions.some((action) => action === null)) return null;
  return {
    ...(typeof value.id === "number" ? { id: value.id } : {}),
    afterDays: Math.max(0, Math.trunc(value.afterDays)),
    actions: actions as WorkflowAction[],
  };
}

function readCondition(value: unknown): WorkflowCondition | null {
  if (!isRecord(value) || typeof value.field !== "string" || typeof value.op !== "string") return null;
  return { field: value.field, op: value.op, value: typeof value.value === "string" ? value.value : "" };
}

/** A workflow definition from a request body, or the problems by field as the forms show them. */
export function checkDefinition(body: unknown): Checked {
  if (!isRecord(body)) return { errors: { body: ["Send the workflow as an object."] } };
  const errors: Record<string, string[]> = {};
  const name = typeof body.name === "string" ? body.name.trim() : "";
  if (name === "") errors.name = ["Enter a name."];
  const trigger = typeof body.trigger === "string" ? body.trigger : "";
  if (!workflowOptions.triggers.some((option) => option.value === trigger))
    errors.trigger = ["Choose what starts the workflow."];
  const steps = Array.isArray(body.steps) ? body.steps.map(readStep) : [];
  if (steps.length === 0 || steps.some((step) => step === null)) errors.steps = ["Add at least one step."];
  else if (steps.some((step) => step?.actions.length === 0)) errors.steps = ["Every step needs an action."];
  const conditions = Array.isArray(body.conditions) ? body.conditions.map(readCondition) : [];
  if (conditions.some((condition) => condition === null))
    errors.conditions = ["Every condition needs a field and an operator."];
  if (Object.keys(errors).length > 0) return { errors };
  return {
    definition: {
      name,
      isActive: body.isActive !== false,
      trigger,
      triggerConfig: isRecord(body.triggerConfig) ? body.triggerConfig : {},
      conditions: conditions as WorkflowCondition[],
      steps: steps as WorkflowStep[],
    },
  };
}
