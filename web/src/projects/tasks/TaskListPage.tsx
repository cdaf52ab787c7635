import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { DataTable } from "../../foundation/table/DataTable";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import type { ListSearch } from "../../foundation/table/listSearchSchema";
import { useListPage } from "../../foundation/table/useListPage";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { projectTasksQuery, useDeleteProjectTask, type ProjectTask } from "../api/projectTasks";
import { amountCell } from "../model/cells";
import { NewTaskDialog } from "./NewTaskDialog";

type Row = TableRow & ProjectTask;

export type TaskListPageProps = { search: ListSearch & { create?: boolean } };

/** The company's task catalogue at /project/tasks. */
export function TaskListPage({ search }: TaskListPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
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

  const deleteOne = async (row: Row) => {
    const confirmed = await confirm({
      title: t("label.delete_task", "Delete task"),
      tone: "danger",
      confirmLabel: t("label.delete", "Delete"),
      body: t("label.delete_task_question", {
        defaultValue: "Delete task {{name}}? This cannot be undone.",
        name: row.name,
      }),
    });
    if (!confirmed) return;
    remove.mutate(row.id, {
      onSuccess: () => flash.success("task_delete_success", "Task successfully deleted."),
      onError: (error) => flash.toast.error(error.message || "Could not delete the task."),
    });
  };

  const columns: DataTableColumn<Row>[] = [
    {
      key: "name",
      label: t("label.name", "Name"),
      sortable: true,
      render: (row) => (
        <Link to="/project/tasks/$id/edit" params={{ id: row.id }}>
          {row.name}
        </Link>
      ),
      csvValue: (row) => row.name,
    },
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
    {
      key: "actions",
      label: t("label.actions", "Actions"),
      render: (row) => (
        <RowActionsMenu
          actions={[
            {
              key: "edit",
              label: t("label.edit", "Edit"),
              icon: "fa-pen",
              inline: true,
              to: "/project/tasks/$id/edit",
              params: { id: row.id },
            },
            {
              key: "delete",
              label: t("label.delete", "Delete"),
              icon: "fa-trash",
              danger: true,
              onClick: () => void deleteOne(row),
            },
          ]}
        />
      ),
    },
  ];

  const openCreate = () => page.update({ create: true });
  return (
    <div className="container-fluid py-3">
      <div className="d-flex align-items-center mb-3">
        <h1 className="h4 mb-0 me-auto">{t("label.tasks", "Tasks")}</h1>
        <button type="button" className="btn btn-sm btn-primary" onClick={openCreate}>
          {t("label.new_task_button", "+ New task")}
        </button>
      </div>
      {list.isError ? <Alert tone="error">{list.error.message}</Alert> : null}
      <DataTable<Row>
        columns={columns}
        rows={(list.data?.rows ?? []) as Row[]}
        {...page.table(list)}
        pageKey="project-tasks"
        emptyMessage={t("label.no_tasks_found", "No tasks found.")}
        emptyState={
          search.search !== ""
            ? undefined
            : {
                icon: <i className="fas fa-tasks fs-1" aria-hidden="true" />,
                title: t("label.no_tasks_yet", "No tasks yet"),
                description: t(
                  "label.tasks_empty_help",
                  "Tasks are the work a project is made of — what has to happen, who is doing it, and how long it took.",
                ),
                action: (
                  <button type="button" className="btn btn-primary" onClick={openCreate}>
                    {t("label.new_task_link", "New task")}
                  </button>
                ),
              }
        }
      />
      {search.create ? <NewTaskDialog onClose={() => page.update({ create: undefined })} /> : null}
    </div>
  );
}
