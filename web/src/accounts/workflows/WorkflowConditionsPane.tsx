import { useTranslation } from "react-i18next";
import type { WorkflowCondition, WorkflowDefinition, WorkflowOptions } from "./workflowSchemas";
import { conditionFieldLabel, isValuelessOperator, operatorLabel } from "./workflowSummaries";
import { findTrigger } from "./workflowTrigger";
import { StageOptions } from "./WorkflowTriggerPane";

export type WorkflowConditionsPaneProps = {
  draft: WorkflowDefinition;
  options: WorkflowOptions;
  onChange: (conditions: WorkflowCondition[]) => void;
};

type ValueEditorProps = {
  kind: string;
  value: string;
  options: WorkflowOptions;
  label: string;
  onChange: (value: string) => void;
};

function ValueEditor({ kind, value, options, label, onChange }: ValueEditorProps) {
  const { t } = useTranslation();
  const select = (choices: Array<{ value: string; label: string }>) => (
    <select
      className="form-select form-select-sm"
      aria-label={label}
      value={value}
      onChange={(event) => onChange(event.target.value)}
    >
      <option value="">{t("label.select", { defaultValue: "Select..." })}</option>
      {choices.map((choice) => (
        <option key={choice.value} value={choice.value}>
          {choice.label}
        </option>
      ))}
    </select>
  );
  switch (kind) {
    case "pipeline":
      return select(
        options.pipelines.map((pipeline) => ({ value: String(pipeline.id), label: pipeline.name })),
      );
    case "stage":
      return (
        <select
          className="form-select form-select-sm"
          aria-label={label}
          value={value}
          onChange={(event) => onChange(event.target.value)}
        >
          <option value="">{t("label.select", { defaultValue: "Select..." })}</option>
          <StageOptions options={options} />
        </select>
      );
    case "leadSource":
      return select(options.leadSources);
    case "leadStatus":
      return select(options.leadStatuses);
    default:
      return (
        <input
          type={kind === "number" ? "number" : "text"}
          className="form-control form-control-sm"
          aria-label={label}
          value={value}
          onChange={(event) => onChange(event.target.value)}
        />
      );
  }
}

/** "Only if": conditions on the trigger's record, all of which must hold. */
export function WorkflowConditionsPane({ draft, options, onChange }: WorkflowConditionsPaneProps) {
  const { t } = useTranslation();
  const trigger = findTrigger(options, draft.trigger);
  const fields = trigger ? (options.conditionFields[trigger.subject] ?? []) : [];
  const update = (index: number, condition: WorkflowCondition) =>
    onChange(draft.conditions.map((current, position) => (position === index ? condition : current)));
  const valueLabel = t("label.value", { defaultValue: "Value" });
  return (
    <section>
      <h3 className="h6">{t("label.crm_workflow_only_if", { defaultValue: "Only if" })}</h3>
      {!trigger ? (
        <p className="text-muted">
          {t("label.crm_workflow_trigger_first", { defaultValue: "Choose what starts the workflow first." })}
        </p>
      ) : (
        <>
          {draft.conditions.length === 0 && (
            <p className="text-muted">
              {t("label.crm_workflow_no_conditions", { defaultValue: "No conditions — runs every time." })}
            </p>
          )}
          {draft.conditions.map((condition, index) => {
            const field = fields.find((candidate) => candidate.field === condition.field);
            return (
              <div className="wf-condition" key={index}>
                <select
                  className="form-select form-select-sm"
                  aria-label={t("label.field", { defaultValue: "Field" })}
                  value={condition.field}
                  onChange={(event) => {
                    const next = fields.find((candidate) => candidate.field === event.target.value);
                    update(index, { field: event.target.value, op: next?.operators[0] ?? "", value: "" });
                  }}
                >
                  {fields.map((candidate) => (
                    <option key={candidate.field} value={candidate.field}>
                      {conditionFieldLabel(candidate.field)}
                    </option>
                  ))}
                </select>
                <select
                  className="form-select form-select-sm"
                  aria-label={t("label.operator", { defaultValue: "Operator" })}
                  value={condition.op}
                  onChange={(event) => update(index, { ...condition, op: event.target.value })}
                >
                  {(field?.operators ?? [condition.op]).map((op) => (
                    <option key={op} value={op}>
                      {operatorLabel(op)}
                    </option>
                  ))}
                </select>
                {!isValuelessOperator(condition.op) && (
                  <ValueEditor
                    kind={field?.kind ?? "text"}
                    value={condition.value}
                    options={options}
                    label={valueLabel}
                    onChange={(value) => update(index, { ...condition, value })}
                  />
                )}
                <button
                  type="button"
                  className="btn btn-ghost btn-sm"
                  aria-label={t("label.remove", { defaultValue: "Remove" })}
                  title={t("label.remove", { defaultValue: "Remove" })}
                  onClick={() => onChange(draft.conditions.filter((_, position) => position !== index))}
                >
                  <i className="fas fa-times" aria-hidden="true" />
                </button>
              </div>
            );
          })}
          {fields.length > 0 && (
            <button
              type="button"
              className="btn btn-soft btn-sm"
              onClick={() => {
                const [first] = fields;
                if (first)
                  onChange([
                    ...draft.conditions,
                    { field: first.field, op: first.operators[0] ?? "", value: "" },
                  ]);
              }}
            >
              <i className="fas fa-plus me-1" aria-hidden="true" />
              {t("label.crm_workflow_add_condition", { defaultValue: "Add condition" })}
            </button>
          )}
        </>
      )}
      <p className="text-muted small mt-3">
        {t("label.crm_workflow_conditions_checked", {
          defaultValue: "Checked when the workflow starts and again before every step.",
        })}
      </p>
    </section>
  );
}
