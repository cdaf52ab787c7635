import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { ReportExportButton } from "../../reports/blocks/ReportExportButton";
import { DataTable } from "../../foundation/table/DataTable";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import type { ListSearch } from "../../foundation/table/listSearchSchema";
import { useListPage } from "../../foundation/table/useListPage";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { teamExportPath, teamsQuery, useDeleteTeam, type ProjectTeam } from "../api/teams";
import { amountCell } from "../model/cells";
import { NewTeamDialog } from "./NewTeamDialog";

type Row = TableRow & ProjectTeam;

export type TeamListPageProps = { search: ListSearch & { create?: boolean } };

/** The company's teams at /project/teams. */
export function TeamListPage({ search }: TeamListPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const page = useListPage(search, { sort: "name" });
  const list = useQuery(
    teamsQuery({
      page: search.page,
      pageSize: search.pageSize,
      sort: page.sort,
      direction: page.direction,
      search: search.search,
    }),
  );
  const remove = useDeleteTeam();

  const deleteOne = async (row: Row) => {
    const confirmed = await confirm({
      title: t("label.delete_team", "Delete team"),
      tone: "danger",
      confirmLabel: t("label.delete", "Delete"),
      body: t("label.delete_team_question", {
        defaultValue: "Delete team {{name}}? This cannot be undone.",
        name: row.name,
      }),
    });
    if (!confirmed) return;
    remove.mutate(row.id, {
      onSuccess: () => flash.success("team_delete_success", "Team successfully deleted."),
      onError: (error) => flash.toast.error(error.message || "Could not delete the team."),
    });
  };

  const columns: DataTableColumn<Row>[] = [
    {
      key: "name",
      label: t("label.name", "Name"),
      sortable: true,
      render: (row) => (
        <Link to="/project/teams/$id/edit" params={{ id: row.id }}>
          {row.name}
        </Link>
      ),
      csvValue: (row) => row.name,
    },
    {
      key: "description",
      label: t("label.description", "Description"),
      render: (row) => row.description ?? "",
    },
    {
      key: "hourlyRate",
      label: t("label.hourly_rate", "Hourly rate"),
      cellClassName: "text-end",
      render: (row) => amountCell(row.hourlyRate),
    },
    {
      key: "isDefault",
      label: t("label.default", "Default"),
      render: (row) =>
        row.isDefault ? <Badge tone="info">{t("label.default_lower", "default")}</Badge> : "—",
    },
    {
      key: "actions",
      label: t("label.actions", "Actions"),
      render: (row) => (
        <RowActionsMenu
          actions={[
            {
              key: "members",
              label: t("label.members", "Members"),
              icon: "fa-users",
              inline: true,
              to: "/project/teams/$id/members",
              params: { id: row.id },
            },
            {
              key: "edit",
              label: t("label.edit", "Edit"),
              icon: "fa-pen",
              inline: true,
              to: "/project/teams/$id/edit",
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
      <div className="d-flex flex-wrap align-items-center gap-2 mb-3">
        <h1 className="h4 mb-0 me-auto">{t("label.teams", "Teams")}</h1>
        <ReportExportButton reportPath={teamExportPath} />
        <button type="button" className="btn btn-sm btn-primary" onClick={openCreate}>
          {t("label.new_team_button", "+ New team")}
        </button>
      </div>
      {list.isError ? <Alert tone="error">{list.error.message}</Alert> : null}
      <DataTable<Row>
        columns={columns}
        rows={(list.data?.rows ?? []) as Row[]}
        {...page.table(list)}
        pageKey="project-teams"
        emptyMessage={t("label.no_teams_found", "No teams found.")}
        emptyState={
          search.search !== ""
            ? undefined
            : {
                icon: <i className="fas fa-users fs-1" aria-hidden="true" />,
                title: t("label.no_teams_yet", "No teams yet"),
                description: t(
                  "label.teams_empty_help",
                  "Group the people who work together so you can assign a whole team to a project at once.",
                ),
                action: (
                  <button type="button" className="btn btn-primary" onClick={openCreate}>
                    {t("label.new_team_link", "New team")}
                  </button>
                ),
              }
        }
      />
      {search.create ? <NewTeamDialog onClose={() => page.update({ create: undefined })} /> : null}
    </div>
  );
}
