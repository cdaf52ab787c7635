import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { Avatar } from "../../foundation/ui/Avatar";
import { Card } from "../../foundation/ui/Card";
import { contactColleaguesQuery, contactTasksQuery } from "../api/contactDashboard";
import { formatDateTime } from "../../foundation/format/dateFormat";
import { wireToDate } from "../model/activityDates";
import { dashboardName } from "../model/contactDashboard";

export type ContactSideCardsProps = { contactId: string };

const placeholder = (
  <div className="placeholder-glow">
    <span className="placeholder col-12 mb-2" />
    <span className="placeholder col-8" />
  </div>
);

/** The person's open tasks and their colleagues at the same account. */
export function ContactSideCards({ contactId }: ContactSideCardsProps) {
  const { t } = useTranslation();
  const tasks = useQuery(contactTasksQuery(contactId));
  const colleagues = useQuery(contactColleaguesQuery(contactId));
  const taskRows = tasks.data ?? [];
  const others = colleagues.data ?? [];
  return (
    <>
      <Card title={t("label.tasks_count", { count: taskRows.length, defaultValue: "Tasks ({{count}})" })}>
        {tasks.isError ? (
          <Alert tone="error">{tasks.error.message}</Alert>
        ) : !tasks.data ? (
          placeholder
        ) : taskRows.length === 0 ? (
          <p className="text-muted mb-0">{t("label.no_tasks", "No tasks.")}</p>
        ) : (
          <ul className="list-unstyled mb-0 d-flex flex-column gap-2">
            {taskRows.map((task) => (
              <li key={task.id}>
                <Link to="/tasks/edit/$taskId" params={{ taskId: task.id }}>
                  {task.subject || t("label.untitled_task", "Untitled task")}
                </Link>
                <div className="small text-muted">
                  {[
                    task.priority,
                    task.status,
                    task.dateDue ? formatDateTime(wireToDate(task.dateDue) ?? task.dateDue) : "",
                  ]
                    .filter(Boolean)
                    .join(" · ")}
                </div>
              </li>
            ))}
          </ul>
        )}
      </Card>
      <Card
        title={t("label.colleagues_count", { count: others.length, defaultValue: "Colleagues ({{count}})" })}
      >
        {colleagues.isError ? (
          <Alert tone="error">{colleagues.error.message}</Alert>
        ) : !colleagues.data ? (
          placeholder
        ) : others.length === 0 ? (
          <p className="text-muted mb-0">
            {t("label.no_other_contacts", "No other contacts at this account.")}
          </p>
        ) : (
          <ul className="list-unstyled mb-0 d-flex flex-column gap-2">
            {others.map((other) => {
              const name = dashboardName(other, t("label.unnamed", "(unnamed)"));
              return (
                <li key={other.id} className="d-flex gap-2 align-items-center">
                  <Avatar name={name} size="sm" />
                  <div>
                    <Link to="/contact/dashboard/$contactId" params={{ contactId: other.id }}>
                      {name}
                    </Link>
                    <div className="small text-muted">
                      {[other.role, other.email].filter(Boolean).join(" · ")}
                    </div>
                  </div>
                </li>
              );
            })}
          </ul>
        )}
      </Card>
    </>
  );
}
