import type { WorkflowDefinition, WorkflowOptions, WorkflowTriggerOption } from "./workflowSchemas";

export function findTrigger(options: WorkflowOptions, value: string): WorkflowTriggerOption | undefined {
  return options.triggers.find((trigger) => trigger.value === value);
}

/** True when the action may be used with the trigger. */
export function isActionAllowed(options: WorkflowOptions, actionType: string, trigger: string): boolean {
  return options.actions.some((action) => action.value === actionType && action.triggers.includes(trigger));
}

/**
 * The working copy after the trigger changed: a scheduled trigger keeps the days
 * (7 when none were set), conditions survive only on the same subject, and every
 * step drops the actions the new trigger does not allow.
 */
export function applyWorkflowTrigger(
  draft: WorkflowDefinition,
  value: string,
  options: WorkflowOptions,
): WorkflowDefinition {
  const next = findTrigger(options, value);
  if (!next) return { ...draft, trigger: value, triggerConfig: {} };
  const previous = findTrigger(options, draft.trigger);
  const days = draft.triggerConfig.days;
  return {
    ...draft,
    trigger: value,
    triggerConfig: next.scheduled ? { days: typeof days === "number" ? days : 7 } : {},
    conditions: previous?.subject === next.subject ? draft.conditions : [],
    steps: draft.steps.map((step) => ({
      ...step,
      actions: step.actions.filter((action) => isActionAllowed(options, action.type, value)),
    })),
  };
}
