import {
  crmRecordSeed,
  crmWorkflowSeed,
  reminderWorkflowSeed,
  type ReminderKind,
  type StoredWorkflow,
  type WorkflowDefinition,
  type WorkflowRecord,
} from "./seed.js";

export type Collection = "crm" | "reminder";

type State = {
  workflows: Record<Collection, StoredWorkflow[]>;
  records: Record<number, WorkflowRecord[]>;
  nextId: number;
};

function seedState(): State {
  return {
    workflows: { crm: crmWorkflowSeed(), reminder: reminderWorkflowSeed() },
    records: crmRecordSeed(),
    nextId: 1000,
  };
}

let state = seedState();

export function resetWorkflows(): void {
  state = seedState();
}

const newId = () => ++state.nextId;

/** A workflow as lists show it: its definition, how often it ran and where its records stand. */
export function listed(workflow: StoredWorkflow, collection: Collection) {
  const records = state.records[workflow.id] ?? [];
  const count = (status: WorkflowRecord["status"]) =>
    records.filter((record) => record.status === status).length;
  const { reminderFor: _kind, isDefaultReminder, ...definition } = workflow;
  return {
    ...definition,
    runCount: records.length,
    records: { active: count("active"), completed: count("completed"), stopped: count("stopped") },
    ...(collection === "reminder"
      ? { isDefaultReminder: isDefaultReminder === true, reminderFor: workflow.reminderFor }
      : {}),
  };
}

export function listWorkflows(collection: Collection, kind?: ReminderKind) {
  return state.workflows[collection]
    .filter((workflow) => kind === undefined || workflow.reminderFor === kind)
    .map((workflow) => listed(workflow, collection));
}

export function findWorkflow(collection: Collection, id: number): StoredWorkflow | undefined {
  return state.workflows[collection].find((workflow) => workflow.id === id);
}

/** Steps keep the ids they were sent with when they belong to the workflow; new steps get new ids. */
function withStepIds(definition: WorkflowDefinition, previous?: StoredWorkflow): StoredWorkflow["steps"] {
  const known = new Set(previous?.steps.map((step) => step.id));
  return definition.steps.map((step) => ({
    ...step,
    id: step.id !== undefined && known.has(step.id) ? step.id : newId(),
  }));
}

function markDefault(workflow: StoredWorkflow, isDefault: boolean | undefined): void {
  if (!isDefault || workflow.reminderFor === undefined) return;
  for (const other of state.workflows.reminder) {
    if (other.reminderFor === workflow.reminderFor) other.isDefaultReminder = other.id === workflow.id;
  }
}

export function createWorkflow(
  collection: Collection,
  definition: WorkflowDefinition,
  reminder?: { kind: ReminderKind; isDefault: boolean },
): StoredWorkflow {
  const workflow: StoredWorkflow = {
    ...definition,
    id: newId(),
    steps: withStepIds(definition),
    ...(reminder ? { reminderFor: reminder.kind, isDefaultReminder: false } : {}),
  };
  state.workflows[collection].push(workflow);
  state.records[workflow.id] = [];
  markDefault(workflow, reminder?.isDefault);
  return workflow;
}

export function updateWorkflow(
  collection: Collection,
  id: number,
  definition: WorkflowDefinition,
  reminder?: { kind: ReminderKind; isDefault: boolean },
): StoredWorkflow | null {
  const list = state.workflows[collection];
  const index = list.findIndex((workflow) => workflow.id === id);
  const previous = list[index];
  if (!previous) return null;
  const workflow: StoredWorkflow = {
    ...previous,
    ...definition,
    id,
    steps: withStepIds(definition, previous),
    ...(reminder ? { reminderFor: reminder.kind } : {}),
  };
  list[index] = workflow;
  markDefault(workflow, reminder?.isDefault);
  return workflow;
}

export function deleteWorkflow(collection: Collection, id: number): boolean {
  const list = state.workflows[collection];
  const index = list.findIndex((workflow) => workflow.id === id);
  if (index < 0) return false;
  list.splice(index, 1);
  const { [id]: _removed, ...kept } = state.records;
  state.records = kept;
  return true;
}

export function recordsOf(id: number): WorkflowRecord[] {
  return state.records[id] ?? [];
}
