import { translate } from "../../foundation/i18n/i18n";
import type { WorkflowDefinition, WorkflowOptions } from "./workflowSchemas";
import { findTrigger } from "./workflowTrigger";

/** The translation key of a trigger's label: the first "." of the value becomes "_". */
export function triggerLabelKey(value: string): string {
  return `label.crm_workflow_trigger_${value.replace(".", "_")}`;
}

export function actionLabelKey(value: string): string {
  return `label.crm_workflow_action_${value}`;
}

/** The trigger's translated label, the option's own label being the English default. */
export function translatedTriggerLabel(value: string, options: WorkflowOptions): string {
  return translate(triggerLabelKey(value), findTrigger(options, value)?.label ?? value);
}

export function translatedActionLabel(value: string, options: WorkflowOptions): string {
  const label = options.actions.find((action) => action.value === value)?.label ?? value;
  return translate(actionLabelKey(value), label);
}

function dayCount(days: number): string {
  return days === 1 ? `${days} day` : `${days} days`;
}

/** One line summarising a workflow: what starts it, an arrow, and what it does. */
export function describeWorkflow(workflow: WorkflowDefinition, options: WorkflowOptions): string {
  const days = workflow.triggerConfig.days;
  let trigger = findTrigger(options, workflow.trigger)?.label ?? workflow.trigger;
  if (typeof days === "number") trigger = trigger.replace("N days", dayCount(days));
  const steps = workflow.steps;
  const [only] = steps;
  if (!only) return trigger;
  if (steps.length === 1) {
    const labels = only.actions.map(
      (action) => options.actions.find((option) => option.value === action.type)?.label ?? action.type,
    );
    return `${trigger} → ${labels.join(", ")}`;
  }
  const lastDay = Math.max(...steps.map((step) => step.afterDays));
  return `${trigger} → ${steps.length} steps over ${dayCount(lastDay)}`;
}
