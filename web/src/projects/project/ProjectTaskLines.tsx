import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { AmountInput } from "../../foundation/ui/Input";
import { lineForTask, type CatalogueTask, type TaskLineForm } from "../model/projectForm";

export type ProjectTaskLinesProps = {
  lines: TaskLineForm[];
  onChange: (lines: TaskLineForm[]) => void;
  catalogue: CatalogueTask[];
  projectType: string;
  invoiceMethod: string;
  budgetType: string;
  /** The save answer's error for the task lines, if any. */
  error: string | null;
};

/** The tasks a project's hours may be logged against, with whether they are billable, their rate and budget. */
export function ProjectTaskLines({
  lines,
  onChange,
  catalogue,
  projectType,
  invoiceMethod,
  budgetType,
  error,
}: ProjectTaskLinesProps) {
  const { t } = useTranslation();
  const showRate = projectType === "time_material" && invoiceMethod === "task_hour";
  const showBudget = projectType !== "non_billable" && budgetType === "hours_per_task";
  const left = catalogue.filter((task) => !lines.some((line) => line.taskId === task.id));
  const change = (index: number, patch: Partial<TaskLineForm>) =>
    onChange(lines.map((line, at) => (at === index ? { ...line, ...patch } : line)));
  const setAllBillable = (isBillable: boolean) => onChange(lines.map((line) => ({ ...line, isBillable })));

  return (
    <div>
      {error ? <Alert tone="error">{error}</Alert> : null}
      {lines.length === 0 ? (
        <p className="text-muted small">
          {t("label.project_no_tasks", "No tasks yet. Hours can only be logged against a task on this list.")}
        </p>
      ) : (
        <table className="table table-sm align-middle">
          <thead>
            <tr>
              <th>{t("label.task", "Task")}</th>
              {showRate ? <th>{t("label.hourly_rate", "Hourly rate")}</th> : null}
              {showBudget ? <th>{t("label.budget_hours", "Budget (hours)")}</th> : null}
              <th>
                {t("label.billable", "Billable")}{" "}
                <button
                  type="button"
                  className="btn btn-link btn-sm p-0"
                  onClick={() => setAllBillable(true)}
                >
                  {t("label.all", "All")}
                </button>
                {" / "}
                <button
                  type="button"
                  className="btn btn-link btn-sm p-0"
                  onClick={() => setAllBillable(false)}
                >
                  {t("label.none", "None")}
                </button>
              </th>
              <th aria-label={t("label.actions", "Actions")} />
            </tr>
          </thead>
          <tbody>
            {lines.map((line, index) => {
              const task = catalogue.find((entry) => entry.id === line.taskId);
              const name = task?.name ?? t("label.unknown_task", "Unknown task");
              return (
                <tr key={line.taskId}>
                  <td>
                    <Link to="/project/tasks/$id/edit" params={{ id: line.taskId }}>
                      {name}
                    </Link>
                  </td>
                  {showRate ? (
                    <td>
                      <AmountInput
                        size="sm"
                        min={0}
                        aria-label={`${t("label.hourly_rate", "Hourly rate")}: ${name}`}
                        value={line.taskHourlyRate}
                        onChange={(event) => change(index, { taskHourlyRate: event.target.value })}
                      />
                    </td>
                  ) : null}
                  {showBudget ? (
                    <td>
                      <AmountInput
                        size="sm"
                        min={0}
                        aria-label={`${t("label.budget_hours", "Budget (hours)")}: ${name}`}
                        value={line.taskBudget}
                        onChange={(event) => change(index, { taskBudget: event.target.value })}
                      />
                    </td>
                  ) : null}
                  <td>
                    <input
                      type="checkbox"
                      className="form-check-input"
                      aria-label={`${t("label.billable", "Billable")}: ${name}`}
                      checked={line.isBillable}
                      onChange={(event) => change(index, { isBillable: event.target.checked })}
                    />
                  </td>
                  <td className="text-end">
                    <button
                      type="button"
                      className="btn btn-sm btn-link text-danger"
                      aria-label={t("label.remove_task", "Remove task")}
                      title={t("label.remove_task", "Remove task")}
                      onClick={() => onChange(lines.filter((_, at) => at !== index))}
                    >
                      <i className="fas fa-xmark" aria-hidden="true" />
                    </button>
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      )}
      <div className="d-flex align-items-center gap-2">
        <select
          className="form-select form-select-sm"
          aria-label={t("label.add_a_task", "Add a task")}
          value=""
          disabled={left.length === 0}
          onChange={(event) => {
            const task = catalogue.find((entry) => entry.id === event.target.value);
            if (task) onChange([...lines, lineForTask(task)]);
          }}
        >
          <option value="">
            {left.length === 0
              ? t("label.every_task_on_project", "Every task is on this project")
              : t("label.add_a_task", "Add a task")}
          </option>
          {left.map((task) => (
            <option key={task.id} value={task.id}>
              {task.name}
            </option>
          ))}
        </select>
        <Link className="text-nowrap small" to="/project/tasks/create">
          {t("label.new_task_link", "New task")}
        </Link>
      </div>
    </div>
  );
}
