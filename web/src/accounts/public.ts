// What other subsystems may use of the accounts: the workflow editor's pieces and the
// reminder workflows' address, used by the documents' reminder terms.
export { describeWorkflow } from "./workflows/describeWorkflow";
export { workflowDraftFromPreset, workflowToDraft } from "./workflows/workflowDefinitions";
export { WorkflowEditor } from "./workflows/WorkflowEditor";
export { WorkflowPresetPicker } from "./workflows/WorkflowPresetPicker";
export { WorkflowRunLog } from "./workflows/WorkflowRunLog";
export { workflowOptionsSchema, workflowSchema } from "./workflows/workflowSchemas";
export type { ReminderKind, Workflow, WorkflowPreset } from "./workflows/workflowSchemas";
export { reminderWorkflowsBase } from "./workflows/workflowsApi";
