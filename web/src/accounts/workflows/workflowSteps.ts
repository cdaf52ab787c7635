import type { WorkflowDefinition, WorkflowOptions, WorkflowStep } from "./workflowSchemas";
import { findTrigger } from "./workflowTrigger";

export const maxWorkflowSteps = 10;
export const maxWorkflowDays = 365;

/** The day a new step proposes: 0 for the first, else a week after the latest. */
export function nextStepDay(steps: readonly WorkflowStep[]): number {
  if (steps.length === 0) return 0;
  return Math.max(...steps.map((step) => step.afterDays)) + 7;
}

export function canAddStep(draft: WorkflowDefinition, options: WorkflowOptions): boolean {
  return findTrigger(options, draft.trigger) !== undefined && draft.steps.length < maxWorkflowSteps;
}

/** The steps' positions in run order: by day, ties in list order. */
export function stepRunOrder(steps: readonly WorkflowStep[]): number[] {
  return steps
    .map((step, index) => ({ day: step.afterDays, index }))
    .sort((a, b) => a.day - b.day || a.index - b.index)
    .map((entry) => entry.index);
}

/** A typed day count as a whole number of days: blank or negative is 0, at most the limit. */
export function clampDays(text: string | number): number {
  const value = typeof text === "number" ? text : Number.parseInt(text, 10);
  if (!Number.isFinite(value) || value < 0) return 0;
  return Math.min(Math.trunc(value), maxWorkflowDays);
}

/** True when the working copy may be saved: a name, a known trigger and an action in every step. */
export function isWorkflowSavable(draft: WorkflowDefinition, options: WorkflowOptions): boolean {
  return (
    draft.name.trim() !== "" &&
    findTrigger(options, draft.trigger) !== undefined &&
    draft.steps.every((step) => step.actions.length > 0)
  );
}
