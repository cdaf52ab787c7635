import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { PlainLink } from "../../foundation/navigation/PlainLink";
import { formatDate } from "../../foundation/format/dateFormat";
import { DataTable } from "../../foundation/table/DataTable";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import type { ListSearch } from "../../foundation/table/listSearchSchema";
import { SearchScopePicker } from "../../foundation/table/SearchScopePicker";
import { useListPage } from "../../foundation/table/useListPage";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { useConfirmMoveToBin } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { projectsQuery, useDeleteProject, useRestoreProject, type ProjectRow } from "../api/projects";
import { amountCell } from "../model/cells";
import {
  invoiceMethodLabel,
  projectStatusOptions,
  projectTypeLabel,
  projectTypeOptions,
} from "../model/vocabulary";
import { ProjectStatusBadge } from "./ProjectStatusBadge";

type Row = TableRow & ProjectRow;

export type ProjectListSearch = ListSearch & { status?: string };

export type ProjectListPageProps = { search: ProjectListSearch };

/** The company's projects at /project. */
export function ProjectListPage({ search }: ProjectListPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirmMoveToBin = useConfirmMoveToBin();
  const page = useListPage(search, { sort: "projectName", scopes: ["nameCode"] });
  const { scope } = page;
  const list = useQuery(
    projectsQuery({
      page: search.page,
      pageSize: search.pageSize,
      sort: page.sort,
      direction: page.direction,
      search: search.search,
      status: search.status,
      searchField:
        search.search !== "" && scope.scopedFields.length > 0 ? scope.scopedFields.join(",") : undefined,
      filters: search.filters,
    }),
  );
  const remove = useDeleteProject();
  const restore = useRestoreProject();
  const unnamed = t("label.unnamed", "(unnamed)");

  const undo = (id: string) =>
    restore.mutate(id, {
      onSuccess: () => flash.success("project_restored", "Project restored."),
      onError: (error) => flash.toast.error(error.message || "Could not restore the project."),
    });

  const deleteOne = async (row: Row) => {
    if (!(await confirmMoveToBin(t("label.delete_project", "Delete project"), row.projectName))) return;
    remove.mutate(row.id, {
      onSuccess: () =>
        flash.success("project_delete_success", "Project moved to the recycle bin.", undefined, {
          action: { label: t("label.undo", "Undo"), onClick: () => undo(row.id) },
        }),
      onError: (error) => flash.toast.error(error.message || "Could not delete the project."),
    });
  };

  const date = (value: string | null) => (value ? formatDate(value) || "—" : "—");
  const columns: DataTableColumn<Row>[] = [
    {
      key: "projectCode",
      label: t("label.code", "Code"),
      sortable: true,
      filter: { type: "text" },
      render: (row) => <span className="text-muted">{row.projectCode ?? ""}</span>,
      csvValue: (row) => row.projectCode ?? "",
    },
    {
      key: "projectName",
      label: t("label.name", "Name"),
      sortable: true,
      filter: { type: "text" },
      render: (row) => (
        <PlainLink href={`/project/view/${encodeURIComponent(row.id)}`}>
          {row.projectName || unnamed}
        </PlainLink>
      ),
      csvValue: (row) => row.projectName ?? "",
    },
    {
      key: "projectTitle",
      label: t("label.title", "Title"),
      filter: { type: "text" },
      fitPriority: 4,
      render: (row) => row.projectTitle ?? "",
    },
    {
      key: "projectStatus",
      label: t("label.status", "Status"),
      sortable: true,
      filter: { type: "enum", options: projectStatusOptions },
      render: (row) => <ProjectStatusBadge status={row.projectStatus} />,
    },
    {
      key: "projectType",
      label: t("label.type", "Type"),
      sortable: true,
      filter: { type: "enum", options: projectTypeOptions },
      render: (row) => projectTypeLabel(row.projectType),
      csvValue: (row) => projectTypeLabel(row.projectType),
    },
    {
      key: "invoiceMethod",
      label: t("label.invoice_method", "Invoice method"),
      fitPriority: 5,
      render: (row) => invoiceMethodLabel(row.invoiceMethod),
      csvValue: (row) => invoiceMethodLabel(row.invoiceMethod),
    },
    {
      key: "projectBudget",
      label: t("label.budget", "Budget"),
      filter: { type: "number" },
      fitPriority: 2,
      cellClassName: "text-end",
      render: (row) => amountCell(row.projectBudget),
    },
    {
      key: "projectHourlyRate",
      label: t("label.rate", "Rate"),
      filter: { type: "number" },
      fitPriority: 3,
      cellClassName: "text-end",
      render: (row) => amountCell(row.projectHourlyRate),
    },
    {
      key: "isBillable",
      label: t("label.billable", "Billable"),
      fitPriority: 6,
      render: (row) => (row.isBillable ? <Badge tone="success">{t("label.yes", "Yes")}</Badge> : "—"),
    },
    {
      key: "dateProjectStart",
      label: t("label.start", "Start"),
      sortable: true,
      filter: { type: "date" },
      render: (row) => date(row.dateProjectStart),
    },
    {
      key: "dateProjectEnd",
      label: t("label.end", "End"),
      sortable: true,
      filter: { type: "date" },
      render: (row) => date(row.dateProjectEnd),
    },
    {
      key: "actions",
      label: t("label.actions", "Actions"),
      render: (row) => (
        <RowActionsMenu
          actions={[
            {
              key: "view",
              label: t("label.view", "View"),
              icon: "fa-eye",
              inline: true,
              to: "/project/view/$id",
              params: { id: row.id },
            },
            {
              key: "edit",
              label: t("label.edit", "Edit"),
              icon: "fa-pen",
              inline: true,
              to: "/project/edit/$id",
              params: { id: row.id },
            },
            { key: "tasks", label: t("label.tasks", "Tasks"), icon: "fa-tasks", to: "/project/tasks" },
            {
              key: "log",
              label: t("label.log_time", "Log time"),
              icon: "fa-clock",
              to: "/timesheet",
              search: { projectId: row.id },
            },
            {
              key: "delete",
              label: t("label.delete", "Delete"),
              icon: "fa-trash",
              danger: true,
              divider: true,
              onClick: () => void deleteOne(row),
            },
          ]}
        />
      ),
    },
  ];

  const filtered = search.search !== "" || (search.filters ?? "") !== "" || search.status !== undefined;
  return (
    <div className="container-fluid py-3">
      <div className="d-flex align-items-center mb-3">
        <h1 className="h4 mb-0 me-auto">{t("label.projects", "Projects")}</h1>
        <Link className="btn btn-sm btn-primary" to="/project/create">
          {t("label.new_project_button", "+ New project")}
        </Link>
      </div>
      {list.isError ? <Alert tone="error">{list.error.message}</Alert> : null}
      <DataTable<Row>
        columns={columns}
        rows={(list.data?.rows ?? []) as Row[]}
        {...page.table(list)}
        pageKey="projects"
        searchAddon={
          <SearchScopePicker
            fields={[
              { value: "nameCode", label: t("label.name_and_code", "Name & code") },
              { value: "projectName", label: t("label.name", "Name") },
              { value: "projectTitle", label: t("label.title", "Title") },
              { value: "projectCode", label: t("label.code", "Code") },
              { value: "reference", label: t("label.reference", "Reference") },
            ]}
            selected={scope.selected}
            onToggle={scope.toggle}
          />
        }
        toolbarEnd={
          <label className="d-inline-flex align-items-center gap-2 small text-nowrap">
            {t("label.quick_filter", "Quick filter:")}
            <select
              className="form-select form-select-sm"
              value={search.status ?? ""}
              onChange={(event) => page.update({ status: event.target.value || undefined, page: 1 })}
            >
              <option value="">{t("label.all", "All")}</option>
              {projectStatusOptions.map((option) => (
                <option key={option.value} value={option.value}>
                  {option.label}
                </option>
              ))}
            </select>
          </label>
        }
        emptyMessage={t("label.no_projects_match", "No projects match your search.")}
        emptyState={
          filtered
            ? undefined
            : {
                icon: <i className="fas fa-diagram-project fs-1" aria-hidden="true" />,
                title: t("label.no_projects_yet", "No projects yet"),
                description: t(
                  "label.projects_empty_help",
                  "Create a project to track its hours, costs and budget, then invoice from it.",
                ),
                action: (
                  <Link className="btn btn-primary" to="/project/create">
                    {t("label.new_project", "New project")}
                  </Link>
                ),
              }
        }
      />
    </div>
  );
}
