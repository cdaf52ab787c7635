import { useId } from "react";
import { useTranslation } from "react-i18next";
import { translatedActionLabel } from "./describeWorkflow";
import { WorkflowActionForm } from "./WorkflowActionForm";
import { newWorkflowAction, workflowActionIcon } from "./workflowDefinitions";
import type { WorkflowOptions, WorkflowStep } from "./workflowSchemas";
import { clampDays } from "./workflowSteps";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type WorkflowStepPaneProps = {
  step: WorkflowStep;
  trigger: string;
  options: WorkflowOptions;
  canRemove: boolean;
  onChange: (step: WorkflowStep) => void;
  onRemove: () => void;
};

/** "Step settings": the step's day and its actions in run order. */
export function WorkflowStepPane({
  step,
  trigger,
  options,
  canRemove,
  onChange,
  onRemove,
}: WorkflowStepPaneProps) {
  const { t } = useTranslation();
  const daysId = useId();
  const allowed = options.actions.filter((action) => action.triggers.includes(trigger));
  const setActions = (actions: WorkflowStep["actions"]) => onChange({ ...step, actions });
  const move = (index: number, by: -1 | 1) => {
    const actions = [...step.actions];
    const [moved] = actions.splice(index, 1);
    if (moved) actions.splice(index + by, 0, moved);
    setActions(actions);
  };
  return (
    <section>
      <div className="d-flex justify-content-between align-items-center mb-2">
        <h3 className="h6 mb-0">
          {t("label.crm_workflow_step_settings", { defaultValue: "Step settings" })}
        </h3>
        {canRemove && (
          <button type="button" className="btn btn-outline-danger btn-sm" onClick={onRemove}>
            {t("label.crm_workflow_remove_step", { defaultValue: "Remove step" })}
          </button>
        )}
      </div>
      <div className="mb-3">
        <label className="form-label" htmlFor={daysId}>
          {t("label.crm_workflow_days_after_start", { defaultValue: "Days after the start" })}
        </label>
        <NumberInput
          bare
          id={daysId}
          className="form-control"
          value={step.afterDays}
          onChange={(event) => onChange({ ...step, afterDays: clampDays(event.target.value) })}
        />
        <div className="form-text">
          {t("label.crm_workflow_days_after_start_help", {
            defaultValue:
              "Counted from when the workflow started for the record — 0 is the same day. Steps run in day order.",
          })}
        </div>
      </div>
      {step.actions.map((action, index) => (
        <div className="card mb-2 wf-action-card" key={index}>
          <div className="card-header d-flex align-items-center gap-2 py-1">
            <i className={`fas ${workflowActionIcon(action.type)}`} aria-hidden="true" />
            <span className="me-auto fw-semibold">{translatedActionLabel(action.type, options)}</span>
            <button
              type="button"
              className="btn btn-ghost btn-sm"
              aria-label={t("label.move_up", { defaultValue: "Move up" })}
              title={t("label.move_up", { defaultValue: "Move up" })}
              disabled={index === 0}
              onClick={() => move(index, -1)}
            >
              <i className="fas fa-arrow-up" aria-hidden="true" />
            </button>
            <button
              type="button"
              className="btn btn-ghost btn-sm"
              aria-label={t("label.move_down", { defaultValue: "Move down" })}
              title={t("label.move_down", { defaultValue: "Move down" })}
              disabled={index === step.actions.length - 1}
              onClick={() => move(index, 1)}
            >
              <i className="fas fa-arrow-down" aria-hidden="true" />
            </button>
            <button
              type="button"
              className="btn btn-ghost btn-sm"
              aria-label={t("label.remove", { defaultValue: "Remove" })}
              title={t("label.remove", { defaultValue: "Remove" })}
              onClick={() => setActions(step.actions.filter((_, position) => position !== index))}
            >
              <i className="fas fa-trash" aria-hidden="true" />
            </button>
          </div>
          <div className="card-body py-2">
            <WorkflowActionForm
              action={action}
              options={options}
              onChange={(config) =>
                setActions(
                  step.actions.map((current, position) =>
                    position === index ? { ...current, config } : current,
                  ),
                )
              }
            />
          </div>
        </div>
      ))}
      <select
        className="form-select form-select-sm"
        aria-label={t("label.crm_workflow_add_action", { defaultValue: "+ Add an action…" })}
        value=""
        onChange={(event) => {
          if (event.target.value) setActions([...step.actions, newWorkflowAction(event.target.value)]);
        }}
      >
        <option value="">{t("label.crm_workflow_add_action", { defaultValue: "+ Add an action…" })}</option>
        {allowed.map((action) => (
          <option key={action.value} value={action.value}>
            {translatedActionLabel(action.value, options)}
          </option>
        ))}
      </select>
      <p className="text-muted small mt-3 mb-0">
        {t("label.crm_workflow_merge_fields", {
          defaultValue: "You can use these in subjects and messages:",
        })}{" "}
        {options.mergeFields.map((field) => `{{${field}}}`).join(" ")}
      </p>
    </section>
  );
}
