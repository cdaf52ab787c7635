import { Fragment } from "react";
import { useTranslation } from "react-i18next";
import { translatedTriggerLabel } from "./describeWorkflow";
import type { WorkflowPane } from "./workflowPane";
import type { WorkflowDefinition, WorkflowOptions } from "./workflowSchemas";
import { workflowActionIcon } from "./workflowDefinitions";
import { canAddStep, stepRunOrder } from "./workflowSteps";
import { summarizeAction, summarizeCondition } from "./workflowSummaries";
import { findTrigger } from "./workflowTrigger";

export type WorkflowFlowchartProps = {
  draft: WorkflowDefinition;
  options: WorkflowOptions;
  selected: WorkflowPane;
  onSelect: (pane: WorkflowPane) => void;
  onAddStep: () => void;
};

type ArrowProps = { label?: string; note?: string };

/** A downward arrow with an optional label and note beside it. */
function Arrow({ label, note }: ArrowProps) {
  return (
    <div className="wf-arrow">
      <svg className="wf-arrow__line" width="16" height="40" viewBox="0 0 16 40" aria-hidden="true">
        <line x1="8" y1="0" x2="8" y2="32" />
        <polygon points="3,31 13,31 8,39" />
      </svg>
      {(label !== undefined || note !== undefined) && (
        <div className="wf-arrow__text">
          {label !== undefined && <span className="wf-arrow__label">{label}</span>}
          {note !== undefined && <span className="wf-arrow__note">{note}</span>}
        </div>
      )}
    </div>
  );
}

/** The workflow as a vertical chart: trigger, conditions, the timed steps in day order, end. */
export function WorkflowFlowchart({ draft, options, selected, onSelect, onAddStep }: WorkflowFlowchartProps) {
  const { t } = useTranslation();
  const trigger = findTrigger(options, draft.trigger);
  const days = draft.triggerConfig.days;
  let triggerText = t("label.crm_workflow_choose_trigger", { defaultValue: "Choose what starts it…" });
  if (draft.trigger !== "") {
    triggerText = translatedTriggerLabel(draft.trigger, options);
    if (typeof days === "number") triggerText = triggerText.replace("N days", `${days} days`);
  }
  const conditions = draft.conditions.map((condition) => summarizeCondition(condition, options));
  const hasConditions = conditions.length > 0;
  const order = stepRunOrder(draft.steps);
  const reason = trigger?.stopsWhen ?? "";
  const waitText = (position: number, wait: number) => {
    if (wait === 0) {
      return position === 0
        ? t("label.crm_workflow_immediately", { defaultValue: "immediately" })
        : t("label.crm_workflow_same_day", { defaultValue: "same day" });
    }
    return t("label.crm_workflow_wait_days", { defaultValue: "wait {{n}} day(s)", n: wait });
  };

  return (
    <div
      className="wf-chart"
      role="group"
      aria-label={t("label.crm_workflow_flowchart", { defaultValue: "Workflow flowchart" })}
    >
      <button
        type="button"
        className={`wf-node wf-node--start${selected.kind === "trigger" ? " is-selected" : ""}${trigger ? "" : " is-invalid"}`}
        onClick={() => onSelect({ kind: "trigger" })}
      >
        <span className="wf-kicker">{t("label.crm_workflow_when", { defaultValue: "When" })}</span>
        <span className="wf-node__text">{triggerText}</span>
      </button>
      <Arrow />
      <div className="wf-decision-row">
        <button
          type="button"
          className={`wf-decision${selected.kind === "conditions" ? " is-selected" : ""}`}
          onClick={() => onSelect({ kind: "conditions" })}
        >
          <svg width="200" height="120" viewBox="0 0 200 120" aria-hidden="true">
            <polygon points="100,2 198,60 100,118 2,60" />
          </svg>
          <span className="wf-decision__text">
            {hasConditions ? (
              <>
                {t("label.crm_workflow_only_if", { defaultValue: "Only if" })}
                <br />
                {conditions.slice(0, 2).join(t("label.crm_workflow_and", { defaultValue: " and " }))}
                {conditions.length > 2 && " …"}
              </>
            ) : (
              t("label.crm_workflow_any_record", { defaultValue: "Any record" })
            )}
          </span>
        </button>
        {hasConditions && (
          <div className="wf-exit">
            <span className="wf-exit__label">{t("label.no", { defaultValue: "No" })}</span>
            <svg width="40" height="16" viewBox="0 0 40 16" aria-hidden="true">
              <line x1="0" y1="8" x2="32" y2="8" />
              <polygon points="31,3 31,13 39,8" />
            </svg>
            <span className="wf-node wf-node--end">{t("label.end", { defaultValue: "End" })}</span>
          </div>
        )}
      </div>
      {order.map((index, position) => {
        const step = draft.steps[index];
        if (!step) return null;
        const previousIndex = order[position - 1];
        const previousDay = previousIndex === undefined ? 0 : (draft.steps[previousIndex]?.afterDays ?? 0);
        const wait = waitText(position, step.afterDays - previousDay);
        const label =
          position === 0 && hasConditions
            ? `${t("label.crm_workflow_yes", { defaultValue: "Yes" })} · ${wait}`
            : wait;
        const note =
          position > 0 && trigger
            ? t("label.crm_workflow_stops_if", { defaultValue: "stops if {{reason}}", reason })
            : undefined;
        const isSelected = selected.kind === "step" && selected.index === index;
        return (
          <Fragment key={step.id ?? `new-${index}`}>
            <Arrow label={label} note={note} />
            <button
              type="button"
              className={`wf-node wf-node--step${isSelected ? " is-selected" : ""}${step.actions.length === 0 ? " is-invalid" : ""}`}
              onClick={() => onSelect({ kind: "step", index })}
            >
              <span className="wf-kicker">
                {t("label.crm_workflow_step_n", { defaultValue: "Step {{n}}", n: position + 1 })}
                {" · "}
                {step.afterDays === 0
                  ? t("label.crm_workflow_on_the_day", { defaultValue: "on the day" })
                  : t("label.crm_workflow_day_n", { defaultValue: "day {{n}}", n: step.afterDays })}
              </span>
              {step.actions.length === 0 ? (
                <span className="wf-node__text">
                  {t("label.crm_workflow_no_actions", { defaultValue: "No actions yet — click to add one" })}
                </span>
              ) : (
                <ul className="wf-actions">
                  {step.actions.map((action, actionIndex) => (
                    <li key={actionIndex}>
                      <i className={`fas ${workflowActionIcon(action.type)} me-1`} aria-hidden="true" />
                      {summarizeAction(action, options)}
                    </li>
                  ))}
                </ul>
              )}
            </button>
          </Fragment>
        );
      })}
      <Arrow />
      {canAddStep(draft, options) && (
        <>
          <button type="button" className="wf-add-step" onClick={onAddStep}>
            <i className="fas fa-plus me-1" aria-hidden="true" />
            {t("label.crm_workflow_add_step", { defaultValue: "Add a step" })}
          </button>
          <Arrow />
        </>
      )}
      <span className="wf-node wf-node--end">{t("label.end", { defaultValue: "End" })}</span>
    </div>
  );
}
