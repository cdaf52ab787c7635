import { useTranslation } from "react-i18next";
import { IconButton } from "../../foundation/ui/Button";
import { describeWorkflow } from "./describeWorkflow";
import type { Workflow, WorkflowOptions } from "./workflowSchemas";

export type WorkflowCardProps = {
  workflow: Workflow;
  options: WorkflowOptions;
  switching: boolean;
  onToggle: () => void;
  onEdit: () => void;
  onRecords: () => void;
  onDelete: () => void;
};

/** One workflow in the list: its switch, name, summary line, counts and actions. */
export function WorkflowCard({
  workflow,
  options,
  switching,
  onToggle,
  onEdit,
  onRecords,
  onDelete,
}: WorkflowCardProps) {
  const { t } = useTranslation();
  const { active, completed, stopped } = workflow.records;
  return (
    <li className="card wf-card">
      <div className="form-check form-switch m-0">
        <input
          className="form-check-input"
          type="checkbox"
          role="switch"
          aria-label={t("label.active", { defaultValue: "Active" })}
          checked={workflow.isActive}
          disabled={switching}
          onChange={onToggle}
        />
      </div>
      <div className="wf-card__main">
        <button type="button" className="btn btn-link p-0 fw-semibold" onClick={onEdit}>
          {workflow.name}
        </button>
        {!workflow.isActive && (
          <span className="badge text-bg-secondary ms-2">
            {t("label.paused", { defaultValue: "Paused" })}
          </span>
        )}
        <div className="wf-card__summary">{describeWorkflow(workflow, options)}</div>
      </div>
      <div className="wf-card__counts">
        {workflow.runCount > 0
          ? t("label.crm_workflow_counts", {
              defaultValue: "{{active}} in progress · {{completed}} done · {{stopped}} stopped",
              active,
              completed,
              stopped,
            })
          : t("label.crm_workflow_not_run", { defaultValue: "Not run yet" })}
      </div>
      <IconButton
        icon={<i className="fas fa-history" aria-hidden="true" />}
        label={t("label.crm_workflow_records_and_runs", { defaultValue: "Records and runs" })}
        onClick={onRecords}
      />
      <IconButton
        icon={<i className="fas fa-trash" aria-hidden="true" />}
        label={t("label.delete", { defaultValue: "Delete" })}
        onClick={onDelete}
      />
    </li>
  );
}
