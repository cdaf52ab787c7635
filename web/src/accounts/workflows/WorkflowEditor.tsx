import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { WorkflowConditionsPane } from "./WorkflowConditionsPane";
import { workflowBlankDefinition, workflowReminderDefinition, workflowToDraft } from "./workflowDefinitions";
import { WorkflowFlowchart } from "./WorkflowFlowchart";
import type { WorkflowPane } from "./workflowPane";
import type { ReminderKind, Workflow, WorkflowDefinition, WorkflowOptions } from "./workflowSchemas";
import { useSaveWorkflow } from "./workflowsApi";
import { WorkflowStepPane } from "./WorkflowStepPane";
import { isWorkflowSavable, nextStepDay, canAddStep } from "./workflowSteps";
import { applyWorkflowTrigger } from "./workflowTrigger";
import { WorkflowTriggerPane } from "./WorkflowTriggerPane";
import "./workflows.css";

export type WorkflowEditorProps = {
  workflow: Workflow | null;
  options: WorkflowOptions;
  onClose: () => void;
  onSaved: () => void;
  reminder?: { kind: ReminderKind };
  initialDraft?: WorkflowDefinition;
};

function startingDraft({ workflow, reminder, initialDraft }: WorkflowEditorProps): WorkflowDefinition {
  if (workflow) return workflowToDraft(workflow);
  if (initialDraft) return initialDraft;
  if (reminder) return workflowReminderDefinition(reminder.kind);
  return workflowBlankDefinition();
}

/** The editor of one workflow: its flowchart on the left, the chosen part's settings on the right. */
export function WorkflowEditor(props: WorkflowEditorProps) {
  const { workflow, options, onClose, onSaved, reminder, initialDraft } = props;
  const { t } = useTranslation();
  const flash = useFlash();
  const [draft, setDraft] = useState(() => startingDraft(props));
  const [selected, setSelected] = useState<WorkflowPane>(() =>
    workflow || reminder || initialDraft ? { kind: "step", index: 0 } : { kind: "trigger" },
  );
  const [isDefault, setIsDefault] = useState(workflow?.isDefaultReminder === true);
  const [error, setError] = useState<string | null>(null);
  const save = useSaveWorkflow();
  // A second click lands before the disabled state renders; only one save may run.
  const saving = useRef(false);

  const savable = isWorkflowSavable(draft, options);
  const submit = async () => {
    if (!savable || saving.current) return;
    saving.current = true;
    setError(null);
    try {
      await save.mutateAsync({
        id: workflow?.id ?? null,
        definition: draft,
        ...(reminder ? { reminder: { kind: reminder.kind, isDefault } } : {}),
      });
      flash.success("crm_workflow_saved", "Workflow saved.");
      onSaved();
    } catch (cause) {
      setError(cause instanceof Error ? cause.message : String(cause));
    } finally {
      saving.current = false;
    }
  };

  const addStep = () => {
    if (!canAddStep(draft, options)) return;
    setDraft({ ...draft, steps: [...draft.steps, { afterDays: nextStepDay(draft.steps), actions: [] }] });
    setSelected({ kind: "step", index: draft.steps.length });
  };
  const selectedStep = selected.kind === "step" ? draft.steps[selected.index] : undefined;

  return (
    <Modal
      show
      onHide={onClose}
      size="xl"
      backdrop="static"
      title={
        workflow
          ? t("label.crm_workflow_edit", { defaultValue: "Edit workflow" })
          : t("label.crm_workflow_new", { defaultValue: "New workflow" })
      }
      footer={
        <>
          <button type="button" className="btn btn-secondary" onClick={onClose}>
            {t("label.cancel", { defaultValue: "Cancel" })}
          </button>
          <button
            type="button"
            className="btn btn-primary"
            disabled={!savable || save.isPending}
            onClick={() => void submit()}
          >
            {save.isPending && <span className="spinner-border spinner-border-sm me-1" aria-hidden="true" />}
            {t("label.save", { defaultValue: "Save" })}
          </button>
        </>
      }
    >
      {error !== null && (
        <Alert tone="error" className="mb-3">
          {error}
        </Alert>
      )}
      <div className="row g-3 align-items-end mb-3">
        <div className="col-md">
          <label className="form-label" htmlFor="workflow-name">
            {t("label.name", { defaultValue: "Name" })}
          </label>
          <input
            id="workflow-name"
            className="form-control"
            placeholder={t("label.crm_workflow_name_placeholder", {
              defaultValue: "e.g. Chase overdue invoices",
            })}
            value={draft.name}
            onChange={(event) => setDraft({ ...draft, name: event.target.value })}
          />
        </div>
        <div className="col-md-auto">
          <div className="form-check form-switch">
            <input
              id="workflow-active"
              className="form-check-input"
              type="checkbox"
              role="switch"
              checked={draft.isActive}
              onChange={(event) => setDraft({ ...draft, isActive: event.target.checked })}
            />
            <label className="form-check-label" htmlFor="workflow-active">
              {t("label.active", { defaultValue: "Active" })}
            </label>
          </div>
          {reminder && (
            <div className="form-check form-switch">
              <input
                id="workflow-default"
                className="form-check-input"
                type="checkbox"
                role="switch"
                checked={isDefault}
                disabled={workflow?.isDefaultReminder === true}
                onChange={(event) => setIsDefault(event.target.checked)}
              />
              <label className="form-check-label" htmlFor="workflow-default">
                {t("label.reminder_terms_default", {
                  defaultValue: "Default — for customers with no reminder terms chosen",
                })}
              </label>
            </div>
          )}
        </div>
      </div>
      <div className="row g-3">
        <div className="col-lg-5">
          <WorkflowFlowchart
            draft={draft}
            options={options}
            selected={selected}
            onSelect={setSelected}
            onAddStep={addStep}
          />
        </div>
        <div className="col-lg-7">
          {selected.kind === "trigger" && (
            <WorkflowTriggerPane
              draft={draft}
              options={options}
              fixed={reminder !== undefined}
              onTrigger={(value) => setDraft(applyWorkflowTrigger(draft, value, options))}
              onConfig={(triggerConfig) => setDraft({ ...draft, triggerConfig })}
            />
          )}
          {selected.kind === "conditions" && (
            <WorkflowConditionsPane
              draft={draft}
              options={options}
              onChange={(conditions) => setDraft({ ...draft, conditions })}
            />
          )}
          {selected.kind === "step" && selectedStep && (
            <WorkflowStepPane
              key={selected.index}
              step={selectedStep}
              trigger={draft.trigger}
              options={options}
              canRemove={draft.steps.length > 1}
              onChange={(step) =>
                setDraft({
                  ...draft,
                  steps: draft.steps.map((current, index) => (index === selected.index ? step : current)),
                })
              }
              onRemove={() => {
                setDraft({ ...draft, steps: draft.steps.filter((_, index) => index !== selected.index) });
                setSelected({ kind: "trigger" });
              }}
            />
          )}
        </div>
      </div>
    </Modal>
  );
}
