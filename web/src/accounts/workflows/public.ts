// What other subsystems may use of the workflows: the editor pieces and the
// reminder workflows' address, used by the documents' reminder terms.
export { describeWorkflow } from "./describeWorkflow";
export { workflowDraftFromPreset, workflowToDraft } from "./workflowDefinitions";
export { WorkflowEditor } from "./WorkflowEditor";
export { WorkflowPresetPicker } from "./WorkflowPresetPicker";
export { WorkflowRunLog } from "./WorkflowRunLog";
export { workflowOptionsSchema, workflowSchema } from "./workflowSchemas";
export type { ReminderKind, Workflow, WorkflowPreset } from "./workflowSchemas";
export { reminderWorkflowsBase } from "./workflowsApi";
