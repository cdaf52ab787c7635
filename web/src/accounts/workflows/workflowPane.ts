/** The part of a workflow the editor's right pane shows. */
export type WorkflowPane = { kind: "trigger" } | { kind: "conditions" } | { kind: "step"; index: number };
