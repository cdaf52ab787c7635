import { translate } from "../../foundation/i18n/i18n";
import type { RecordId, WorkflowAction, WorkflowCondition, WorkflowOptions } from "./workflowSchemas";

const sameId = (a: unknown, b: RecordId) => a !== undefined && a !== null && String(a) === String(b);

function text(config: Record<string, unknown>, key: string): string {
  const value = config[key];
  return typeof value === "string" ? value.trim() : "";
}

function userName(options: WorkflowOptions, userId: unknown): string | null {
  return options.users.find((user) => sameId(userId, user.value))?.label ?? null;
}

const choosePerson = () => translate("label.crm_workflow_choose_person", "— choose a person");

function assignee(config: Record<string, unknown>, options: WorkflowOptions): string {
  if (config.assignTo === "user") return userName(options, config.userId) ?? choosePerson();
  return translate("label.crm_workflow_record_owner", "the record's owner");
}

/** The pipeline holding a stage, and the stage, in the first pipeline that has it. */
export function findStage(options: WorkflowOptions, stageId: unknown) {
  for (const pipeline of options.pipelines) {
    const stage = pipeline.stages.find((candidate) => sameId(stageId, candidate.id));
    if (stage) return { pipeline, stage };
  }
  return null;
}

/** One line saying what an action does, as the flowchart's step nodes show it. */
export function summarizeAction(action: WorkflowAction, options: WorkflowOptions): string {
  const config = action.config;
  switch (action.type) {
    case "create_task": {
      const subject = text(config, "subject");
      const who = assignee(config, options);
      return subject
        ? translate("label.crm_workflow_summary_task_subject", 'Task "{{subject}}" for {{who}}', {
            subject,
            who,
          })
        : translate("label.crm_workflow_summary_task", "Task for {{who}}", { who });
    }
    case "notify_user":
      return translate("label.crm_workflow_summary_notify", "Notify {{who}}", {
        who: assignee(config, options),
      });
    case "assign_owner":
      return translate("label.crm_workflow_summary_assign", "Assign to {{who}}", {
        who: userName(options, config.userId) ?? choosePerson(),
      });
    case "move_stage": {
      const found = findStage(options, config.stageId);
      return found
        ? translate("label.crm_workflow_summary_move", "Move to {{pipeline}} › {{stage}}", {
            pipeline: found.pipeline.name,
            stage: found.stage.name,
          })
        : translate("label.crm_workflow_summary_move_none", "Move to — choose a stage");
    }
    case "email_contact": {
      const subject = text(config, "subject");
      return subject
        ? translate("label.crm_workflow_summary_email_subject", 'E-mail the customer: "{{subject}}"', {
            subject,
          })
        : translate("label.crm_workflow_summary_email", "E-mail the customer");
    }
    case "send_quote_reminder":
      return translate(
        "label.crm_workflow_summary_quote_reminder",
        'Quote reminder (your "Quote reminder" template)',
      );
    case "send_payment_reminder": {
      const subject = text(config, "subject");
      const base = subject
        ? translate("label.crm_workflow_summary_payment_subject", 'Payment reminder: "{{subject}}"', {
            subject,
          })
        : translate("label.crm_workflow_summary_payment", "Payment reminder");
      return config.review === true
        ? base + translate("label.crm_workflow_summary_after_review", " — after review")
        : base;
    }
    default:
      return action.type;
  }
}

const operatorLabels: Record<string, [string, string]> = {
  eq: ["label.crm_workflow_op_eq", "is"],
  neq: ["label.crm_workflow_op_neq", "is not"],
  contains: ["label.crm_workflow_op_contains", "contains"],
  empty: ["label.crm_workflow_op_empty", "is empty"],
  not_empty: ["label.crm_workflow_op_not_empty", "is not empty"],
  gte: ["label.crm_workflow_op_gte", "is at least"],
  lte: ["label.crm_workflow_op_lte", "is at most"],
};

const fieldLabels: Record<string, [string, string]> = {
  source: ["label.source", "Source"],
  status: ["label.status", "Status"],
  score: ["label.score", "Score"],
  company: ["label.company", "Company"],
  email: ["label.email", "E-mail"],
  pipelineId: ["label.pipeline", "Pipeline"],
  stageId: ["label.stage", "Stage"],
  amount: ["label.amount", "Amount"],
  total: ["label.total", "Total"],
  currency: ["label.currency", "Currency"],
  country: ["label.country", "Country"],
};

export function operatorLabel(op: string): string {
  const entry = operatorLabels[op];
  return entry ? translate(entry[0], entry[1]) : op;
}

export function conditionFieldLabel(field: string): string {
  const entry = fieldLabels[field];
  return entry ? translate(entry[0], entry[1]) : field;
}

/** True for the operators that take no value. */
export function isValuelessOperator(op: string): boolean {
  return op === "empty" || op === "not_empty";
}

function conditionValueText(condition: WorkflowCondition, options: WorkflowOptions): string {
  const value = condition.value;
  switch (condition.field) {
    case "pipelineId":
      return options.pipelines.find((pipeline) => sameId(value, pipeline.id))?.name ?? value;
    case "stageId":
      return findStage(options, value)?.stage.name ?? value;
    case "source":
      return options.leadSources.find((source) => source.value === value)?.label ?? value;
    case "status":
      return options.leadStatuses.find((status) => status.value === value)?.label ?? value;
    default:
      return value;
  }
}

/** One condition as the decision diamond reads it, e.g. "Source is Website". */
export function summarizeCondition(condition: WorkflowCondition, options: WorkflowOptions): string {
  const head = `${conditionFieldLabel(condition.field)} ${operatorLabel(condition.op)}`;
  if (isValuelessOperator(condition.op)) return head;
  return `${head} ${conditionValueText(condition, options)}`;
}
