import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { formatDateTime } from "../../foundation/format/dateFormat";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Card } from "../../foundation/ui/Card";
import { Input } from "../../foundation/ui/Input";
import { crmTasksQuery, type CrmTaskFilter } from "../api/tasks";
import { wireToDate } from "../model/activityDates";
import { capitalised, listPriorityTone } from "../model/taskForm";
import { TaskRowMenu } from "./TaskRowMenu";

/** Follow-ups across every customer and supplier, filtered by assignee, status and due date. */
export function CrmTasksPage() {
  const { t } = useTranslation();
  const [filter, setFilter] = useState<CrmTaskFilter>({
    assigned: "me",
    status: "open",
    due: "any",
    search: "",
  });
  const tasks = useQuery(crmTasksQuery(filter));
  const dash = <span className="text-muted">—</span>;
  const set = (patch: Partial<CrmTaskFilter>) => setFilter((current) => ({ ...current, ...patch }));

  return (
    <div className="container-fluid py-3">
      <PageHeader title={t("label.tasks", "Tasks")} />
      <p className="text-muted">
        {t(
          "label.crm_tasks_intro",
          "Follow-ups across all your customers and suppliers. Add a task from the account it belongs to.",
        )}
      </p>
      <div className="d-flex flex-wrap gap-2 mb-3">
        <NativeSelect
          aria-label={t("label.assigned_to", "Assigned to")}
          className="w-auto"
          clearable={false}
          value={filter.assigned}
          onChange={(assigned) => set({ assigned: assigned as CrmTaskFilter["assigned"] })}
          options={[
            { value: "me", label: t("label.my_tasks", "My tasks") },
            { value: "all", label: t("label.everyones_tasks", "Everyone's tasks") },
          ]}
        />
        <NativeSelect
          aria-label={t("label.status", "Status")}
          className="w-auto"
          clearable={false}
          value={filter.status}
          onChange={(status) => set({ status: status as CrmTaskFilter["status"] })}
          options={[
            { value: "open", label: t("label.open", "Open") },
            { value: "done", label: t("label.done", "Done") },
            { value: "all", label: t("label.all_statuses", "All statuses") },
          ]}
        />
        <NativeSelect
          aria-label={t("label.due", "Due")}
          className="w-auto"
          clearable={false}
          value={filter.due}
          onChange={(due) => set({ due: due as CrmTaskFilter["due"] })}
          options={[
            { value: "any", label: t("label.any_due_date", "Any due date") },
            { value: "overdue", label: t("label.overdue", "Overdue") },
            { value: "week", label: t("label.due_next_7_days", "Due in the next 7 days") },
          ]}
        />
        <Input
          type="search"
          className="w-auto"
          aria-label={t("label.search_subject", "Search subject")}
          placeholder={t("label.search_subject", "Search subject")}
          value={filter.search}
          onChange={(event) => set({ search: event.target.value })}
        />
      </div>
      {tasks.isError ? (
        <Alert tone="error">{tasks.error.message}</Alert>
      ) : !tasks.data ? (
        <p>{t("label.loading", "Loading…")}</p>
      ) : tasks.data.tasks.length === 0 ? (
        <p className="text-muted">{t("label.no_tasks_found", "No tasks found.")}</p>
      ) : (
        <Card padding="none">
          <div className="table-responsive">
            <table className="table table-sm align-middle mb-0" aria-busy={tasks.isPlaceholderData}>
              <thead>
                <tr>
                  <th>{t("label.subject", "Subject")}</th>
                  <th>{t("label.account", "Account")}</th>
                  <th>{t("label.assigned_to", "Assigned to")}</th>
                  <th>{t("label.priority", "Priority")}</th>
                  <th>{t("label.status", "Status")}</th>
                  <th>{t("label.due", "Due")}</th>
                  <th aria-label={t("label.actions", "Actions")} />
                </tr>
              </thead>
              <tbody>
                {tasks.data.tasks.map((task) => {
                  const due = wireToDate(task.dateDue);
                  const status =
                    tasks.data.statusOptions.find((option) => option.value === task.status)?.label ??
                    task.status;
                  return (
                    <tr key={task.id}>
                      <td>
                        <Link to="/tasks/edit/$taskId" params={{ taskId: task.id }}>
                          {task.subject?.trim() ? task.subject : t("label.untitled_task", "Untitled task")}
                        </Link>
                      </td>
                      <td>
                        {task.accountId && task.accountName ? (
                          <Link to="/account/view/$id" params={{ id: task.accountId }}>
                            {task.accountName}
                          </Link>
                        ) : (
                          dash
                        )}
                        <div className="small text-muted">
                          {task.module === "supplier"
                            ? t("label.supplier", "Supplier")
                            : t("label.customer", "Customer")}
                        </div>
                      </td>
                      <td>{task.assignedToName ?? dash}</td>
                      <td>
                        {task.priority ? (
                          <Badge tone={listPriorityTone(task.priority)}>{capitalised(task.priority)}</Badge>
                        ) : (
                          dash
                        )}
                      </td>
                      <td>{status || dash}</td>
                      <td className="text-nowrap">
                        {due ? (
                          task.isOverdue ? (
                            <span className="fw-bold text-danger">
                              {formatDateTime(due)}
                              <div className="small">{t("label.overdue", "Overdue")}</div>
                            </span>
                          ) : (
                            formatDateTime(due)
                          )
                        ) : (
                          dash
                        )}
                      </td>
                      <td className="text-end">
                        <TaskRowMenu taskId={task.id} />
                      </td>
                    </tr>
                  );
                })}
              </tbody>
            </table>
          </div>
        </Card>
      )}
    </div>
  );
}
