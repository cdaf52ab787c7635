import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { formatDateTime } from "../../foundation/format/dateFormat";
import { Badge } from "../../foundation/ui/Badge";
import { Card } from "../../foundation/ui/Card";
import { QueryView } from "../../foundation/ui/QueryView";
import { accountTasksQuery, type TaskModule } from "../api/tasks";
import { wireToDate } from "../model/activityDates";
import { accountPriorityTone, capitalised } from "../model/taskForm";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { TaskRowMenu } from "./TaskRowMenu";

export type AccountTasksPageProps = { module: TaskModule; accountId: string };

/** The follow-ups of one customer or supplier. */
export function AccountTasksPage({ module, accountId }: AccountTasksPageProps) {
  const { t } = useTranslation();
  const tasks = useQuery(accountTasksQuery(module, accountId));
  const dash = <span className="text-muted">—</span>;
  const name = tasks.data?.accountName;
  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/account/view/$id", params: { id: accountId } }}
        label={null}
        recordName={name ? `${name} — ${t("label.tasks", "Tasks")}` : undefined}
        actions={
          <Link
            to="/tasks/$module/$accountId/create"
            params={{ module, accountId }}
            className="btn btn-primary"
          >
            {t("label.new_task", "New task")}
          </Link>
        }
      />
      <QueryView
        query={tasks}
        isEmpty={(answer) => answer.tasks.length === 0}
        empty={<p className="text-muted">{t("label.no_tasks_found", "No tasks found.")}</p>}
      >
        {(answer) => (
          <Card padding="none">
            <div className="table-responsive">
              <table className="table table-sm align-middle mb-0">
                <thead>
                  <tr>
                    <th>{t("label.subject", "Subject")}</th>
                    <th>{t("label.priority", "Priority")}</th>
                    <th>{t("label.type", "Type")}</th>
                    <th>{t("label.status", "Status")}</th>
                    <th>{t("label.due", "Due")}</th>
                    <th aria-label={t("label.actions", "Actions")} />
                  </tr>
                </thead>
                <tbody>
                  {answer.tasks.map((task) => {
                    const due = wireToDate(task.dateDue);
                    return (
                      <tr key={task.id}>
                        <td>
                          <Link to="/tasks/edit/$taskId" params={{ taskId: task.id }}>
                            {task.subject || "—"}
                          </Link>
                        </td>
                        <td>
                          {task.priority ? (
                            <Badge tone={accountPriorityTone(task.priority)}>
                              {capitalised(task.priority)}
                            </Badge>
                          ) : (
                            dash
                          )}
                        </td>
                        <td>{task.type ?? dash}</td>
                        <td>{task.status ? <Badge className="text-bg-light">{task.status}</Badge> : dash}</td>
                        <td className="text-nowrap">{due ? formatDateTime(due) : (task.dateDue ?? dash)}</td>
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
      </QueryView>
    </div>
  );
}
