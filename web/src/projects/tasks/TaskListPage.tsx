import { useTranslation } from "react-i18next";
import { RecordList } from "../../foundation/scaffold/RecordList";
import { usePagedRecords } from "../../foundation/scaffold/usePagedRecords";
import type { TableRow } from "../../foundation/table/columnTypes";
import { Badge } from "../../foundation/ui/Badge";
import { projectTasksQuery, useDeleteProjectTask, type ProjectTask } from "../api/projectTasks";
import { amountCell } from "../model/cells";
import {
  catalogueNameColumn,
  hourlyRateColumn,
  newInCatalogueAddress,
  type CatalogueSearch,
} from "../catalogue/catalogueList";
import { NewTaskDialog } from "./NewTaskDialog";

type Row = TableRow & ProjectTask;

export type TaskListPageProps = { search: CatalogueSearch };

/** The company's task catalogue at /project/tasks; a task is edited on its own page. */
export function TaskListPage({ search }: TaskListPageProps) {
  const { t } = useTranslation();
  const { page, paged } = usePagedRecords(search, { sort: "name" }, projectTasksQuery, "project-tasks");
  const remove = useDeleteProjectTask();

  return (
    <RecordList<Row>
      title={t("label.tasks", "Tasks")}
      newLabel={t("label.new_task_button", "+ New task")}
      newInAddress={newInCatalogueAddress(search, page)}
      paged={paged}
      columns={[
        catalogueNameColumn("/project/tasks/$id/edit"),
        {
          key: "description",
          label: t("label.description", "Description"),
          render: (row) => row.description ?? "—",
        },
        hourlyRateColumn(),
        {
          key: "taskBudget",
          label: t("label.budget", "Budget"),
          cellClassName: "text-end",
          render: (row) => amountCell(row.taskBudget),
        },
        {
          key: "status",
          label: t("label.status", "Status"),
          sortable: true,
          render: (row) =>
            row.status ? (
              <Badge tone="success">{t("label.active_lower", "active")}</Badge>
            ) : (
              <Badge>{t("label.inactive_lower", "inactive")}</Badge>
            ),
        },
        {
          key: "taskBillableByDefault",
          label: t("label.billable", "Billable"),
          render: (row) =>
            row.taskBillableByDefault ? <Badge tone="info">{t("label.yes_lower", "yes")}</Badge> : "—",
        },
      ]}
      editPage={(row) => ({ to: "/project/tasks/$id/edit", params: { id: row.id } })}
      editor={(_task, close) => <NewTaskDialog onClose={close} />}
      deletion={{
        title: t("label.delete_task", "Delete task"),
        body: (row) =>
          t("label.delete_task_question", {
            defaultValue: "Delete task {{name}}? This cannot be undone.",
            name: row.name,
          }),
        remove: remove.mutateAsync,
        done: { key: "task_delete_success", text: "Task successfully deleted." },
        failed: "Could not delete the task.",
      }}
      emptyMessage={t("label.no_tasks_found", "No tasks found.")}
      emptyState={{
        icon: "fa-tasks",
        title: t("label.no_tasks_yet", "No tasks yet"),
        description: t(
          "label.tasks_empty_help",
          "Tasks are the work a project is made of — what has to happen, who is doing it, and how long it took.",
        ),
        newLabel: t("label.new_task_link", "New task"),
      }}
    />
  );
}
