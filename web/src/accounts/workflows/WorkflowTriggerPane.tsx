import { useId } from "react";
import { useTranslation } from "react-i18next";
import { translatedTriggerLabel } from "./describeWorkflow";
import type { WorkflowDefinition, WorkflowOptions } from "./workflowSchemas";
import { clampDays, maxWorkflowDays } from "./workflowSteps";
import { findTrigger } from "./workflowTrigger";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type WorkflowTriggerPaneProps = {
  draft: WorkflowDefinition;
  options: WorkflowOptions;
  fixed: boolean;
  onTrigger: (value: string) => void;
  onConfig: (config: WorkflowDefinition["triggerConfig"]) => void;
};

/** "When": what starts the workflow and, for scheduled triggers, after how many days. */
export function WorkflowTriggerPane({
  draft,
  options,
  fixed,
  onTrigger,
  onConfig,
}: WorkflowTriggerPaneProps) {
  const { t } = useTranslation();
  const triggerId = useId();
  const daysId = useId();
  const stageId = useId();
  const trigger = findTrigger(options, draft.trigger);
  return (
    <section>
      <h3 className="h6">{t("label.crm_workflow_when", { defaultValue: "When" })}</h3>
      <div className="mb-3">
        <label className="form-label" htmlFor={triggerId}>
          {t("label.crm_workflow_this_happens", { defaultValue: "This happens" })}
        </label>
        <select
          id={triggerId}
          className="form-select"
          value={draft.trigger}
          disabled={fixed}
          onChange={(event) => onTrigger(event.target.value)}
        >
          <option value="">
            {t("label.crm_workflow_choose_trigger", { defaultValue: "Choose what starts it…" })}
          </option>
          {options.triggers.map((option) => (
            <option key={option.value} value={option.value}>
              {translatedTriggerLabel(option.value, options)}
            </option>
          ))}
        </select>
        {fixed && (
          <div className="form-text">
            {t("label.reminder_terms_trigger_fixed", {
              defaultValue: "Reminder terms always count from the due date.",
            })}
          </div>
        )}
      </div>
      {trigger?.scheduled && (
        <div className="mb-3">
          <label className="form-label" htmlFor={daysId}>
            {t("label.crm_workflow_number_of_days", { defaultValue: "Number of days" })}
          </label>
          <NumberInput
            bare
            id={daysId}
            className="form-control"
            min={0}
            max={maxWorkflowDays}
            value={draft.triggerConfig.days ?? ""}
            onChange={(event) => onConfig({ days: clampDays(event.target.value) })}
          />
          <div className="form-text">
            {t("label.crm_workflow_days_help", {
              defaultValue:
                "Checked every hour. Records that crossed this line before the workflow existed are left alone.",
            })}
          </div>
        </div>
      )}
      {draft.trigger === "opportunity.stage_changed" && (
        <div className="mb-3">
          <label className="form-label" htmlFor={stageId}>
            {t("label.crm_workflow_into_stage", { defaultValue: "Into stage (optional)" })}
          </label>
          <select
            id={stageId}
            className="form-select"
            value={draft.triggerConfig.toStageId == null ? "" : String(draft.triggerConfig.toStageId)}
            onChange={(event) => {
              const chosen = options.pipelines
                .flatMap((pipeline) => pipeline.stages)
                .find((stage) => String(stage.id) === event.target.value);
              onConfig({ toStageId: chosen?.id ?? null });
            }}
          >
            <option value="">{t("label.crm_workflow_any_stage", { defaultValue: "Any stage" })}</option>
            <StageOptions options={options} />
          </select>
        </div>
      )}
      {trigger && (
        <p className="text-muted small">
          {t("label.crm_workflow_checks_again", {
            defaultValue: "Before every step it checks again, and stops if {{reason}}.",
            reason: trigger.stopsWhen,
          })}
        </p>
      )}
    </section>
  );
}

/** Every stage of every pipeline as "<pipeline> › <stage>". */
export function StageOptions({ options }: { options: WorkflowOptions }) {
  return (
    <>
      {options.pipelines.flatMap((pipeline) =>
        pipeline.stages.map((stage) => (
          <option key={`${pipeline.id}-${stage.id}`} value={String(stage.id)}>
            {`${pipeline.name} › ${stage.name}`}
          </option>
        )),
      )}
    </>
  );
}
