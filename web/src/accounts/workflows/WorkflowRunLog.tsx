import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { formatDate, formatDateTime } from "../../foundation/format/dateFormat";
import { Alert, Badge, type Tone } from "../../foundation/ui/Badge";
import { EmptyState } from "../../foundation/ui/EmptyState";
import { Modal } from "../../foundation/ui/Modal";
import type { Workflow, WorkflowRecord } from "./workflowSchemas";
import { crmWorkflowsBase, workflowRecordsQuery } from "./workflowsApi";
import "./workflows.css";

export type WorkflowRunLogProps = {
  workflow: Pick<Workflow, "id" | "name">;
  onClose: () => void;
  apiBase?: string;
};

const recordTones: Record<WorkflowRecord["status"], Tone> = {
  active: "info",
  completed: "success",
  stopped: "neutral",
};
const runTones: Record<WorkflowRecord["runs"][number]["status"], Tone> = {
  done: "success",
  partial: "warning",
  failed: "error",
  running: "info",
};
const outcomeTones: Record<WorkflowRecord["runs"][number]["log"][number]["outcome"], Tone> = {
  done: "success",
  skipped: "neutral",
  failed: "error",
};

function Subject({ record }: { record: WorkflowRecord }) {
  const { t } = useTranslation();
  if (record.subjectLabel === null)
    return <span>{t("label.crm_workflow_deleted", { defaultValue: "(deleted)" })}</span>;
  if (record.subjectType === "opportunity") {
    return (
      <Link to="/crm/opportunities/$id" params={{ id: String(record.subjectId) } as never}>
        {record.subjectLabel}
      </Link>
    );
  }
  return <span>{record.subjectLabel}</span>;
}

function Progress({ record }: { record: WorkflowRecord }) {
  const { t } = useTranslation();
  if (record.status === "stopped") {
    return (
      <>
        {t("label.crm_workflow_stopped_reason", {
          defaultValue: "Stopped: {{reason}}",
          reason: record.stoppedReason ?? "",
        })}
      </>
    );
  }
  if (record.status === "completed") {
    return (
      <>
        {t("label.crm_workflow_all_steps_done", {
          defaultValue: "All {{n}} steps done",
          n: record.stepsTotal,
        })}
      </>
    );
  }
  return (
    <>
      {t("label.crm_workflow_steps_progress", {
        defaultValue: "{{done}} of {{total}} steps done · next {{when}}",
        done: record.stepsDone,
        total: record.stepsTotal,
        when: record.nextDueOn ? formatDate(record.nextDueOn) : "—",
      })}
    </>
  );
}

/** The records a workflow ran for, each with its runs and their log lines. */
export function WorkflowRunLog({ workflow, onClose, apiBase = crmWorkflowsBase }: WorkflowRunLogProps) {
  const { t } = useTranslation();
  const records = useQuery(workflowRecordsQuery(workflow.id, apiBase));
  return (
    <Modal
      show
      onHide={onClose}
      size="lg"
      title={t("label.crm_workflow_records_title", {
        defaultValue: "Records — {{name}}",
        name: workflow.name,
      })}
    >
      {records.isPending && <p>{t("label.loading", { defaultValue: "Loading…" })}</p>}
      {records.isError && <Alert tone="error">{records.error.message}</Alert>}
      {records.data?.length === 0 && (
        <EmptyState
          icon="fa-history"
          title={t("label.crm_workflow_not_run", { defaultValue: "Not run yet" })}
          description={t("label.crm_workflow_not_run_help", {
            defaultValue: "Records appear here the first time the trigger happens and the conditions hold.",
          })}
        />
      )}
      {records.data?.map((record) => (
        <article key={record.id} className="wf-record">
          <div className="wf-record__head">
            <Badge tone={recordTones[record.status]}>
              {t(`label.crm_workflow_record_${record.status}`, { defaultValue: record.status })}
            </Badge>
            <Subject record={record} />
            <span className="wf-record__progress">
              <Progress record={record} />
            </span>
            <span className="wf-record__date">{formatDate(record.startedOn)}</span>
          </div>
          {record.runs.map((run) => (
            <div key={run.id} className="wf-run">
              <Badge tone={runTones[run.status]}>
                {run.step === null
                  ? t("label.crm_workflow_removed_step", { defaultValue: "Removed step" })
                  : t("label.crm_workflow_step_n", { defaultValue: "Step {{n}}", n: run.step })}
              </Badge>
              <span className="wf-run__date">{formatDateTime(run.createdOn)}</span>
              <ul className="wf-run__log">
                {run.log.map((line, index) => (
                  <li key={index}>
                    <Badge tone={outcomeTones[line.outcome]}>
                      {t(`label.crm_workflow_outcome_${line.outcome}`, { defaultValue: line.outcome })}
                    </Badge>{" "}
                    {line.message}
                  </li>
                ))}
              </ul>
            </div>
          ))}
        </article>
      ))}
    </Modal>
  );
}
