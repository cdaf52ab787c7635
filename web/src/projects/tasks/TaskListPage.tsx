import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import type { TableRow } from "../../foundation/table/columnTypes";
import { useListPage } from "../../foundation/table/useListPage";
import { Badge } from "../../foundation/ui/Badge";
import { projectTasksQuery, useDeleteProjectTask, type ProjectTask } from "../api/projectTasks";
import { CatalogueListPage, type CatalogueSearch } from "../catalogue/CatalogueListPage";
import { amountCell } from "../model/cells";
import { NewTaskDialog } from "./NewTaskDialog";

type Row = TableRow & ProjectTask;

export type TaskListPageProps = { search: CatalogueSearch };

/** The company's task catalogue at /project/tasks. */
export function TaskListPage({ search }: TaskListPageProps) {
  const { t } = useTranslation();
  const page = useListPage(search, { sort: "name" });
  const list = useQuery(
    projectTasksQuery({
      page: search.page,
      pageSize: search.pageSize,
      sort: page.sort,
      direction: page.direction,
      search: search.search,
    }),
  );
  const remove = useDeleteProjectTask();

  return (
    <CatalogueListPage<Row>
      search={search}
      page={page}
      list={{ rows: (list.data?.rows ?? []) as Row[], error: list.error, table: page.table(list) }}
      remove={remove}
      editTo="/project/tasks/$id/edit"
      columns={[
        {
          key: "description",
          label: t("label.description", "Description"),
          render: (row) => row.description ?? "—",
        },
        {
          key: "hourlyRate",
          label: t("label.hourly_rate", "Hourly rate"),
          cellClassName: "text-end",
          render: (row) => amountCell(row.hourlyRate),
        },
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
      pageKey="project-tasks"
      emptyIcon="fa-tasks"
      texts={{
        title: t("label.tasks", "Tasks"),
        newButton: t("label.new_task_button", "+ New task"),
        newLink: t("label.new_task_link", "New task"),
        deleteTitle: t("label.delete_task", "Delete task"),
        deleteQuestion: (name) =>
          t("label.delete_task_question", {
            defaultValue: "Delete task {{name}}? This cannot be undone.",
            name,
          }),
        deleted: { key: "task_delete_success", text: "Task successfully deleted." },
        notDeleted: "Could not delete the task.",
        noneFound: t("label.no_tasks_found", "No tasks found."),
        noneYet: t("label.no_tasks_yet", "No tasks yet"),
        emptyHelp: t(
          "label.tasks_empty_help",
          "Tasks are the work a project is made of — what has to happen, who is doing it, and how long it took.",
        ),
      }}
      createDialog={(onClose) => <NewTaskDialog onClose={onClose} />}
    />
  );
}
