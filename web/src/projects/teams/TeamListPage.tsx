import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { ReportExportButton } from "../../foundation/ui/reportBlocks/ReportExportButton";
import type { TableRow } from "../../foundation/table/columnTypes";
import { useListPage } from "../../foundation/table/useListPage";
import { Badge } from "../../foundation/ui/Badge";
import { teamExportPath, teamsQuery, useDeleteTeam, type ProjectTeam } from "../api/teams";
import { CatalogueListPage, type CatalogueSearch } from "../catalogue/CatalogueListPage";
import { amountCell } from "../model/cells";
import { NewTeamDialog } from "./NewTeamDialog";

type Row = TableRow & ProjectTeam;

export type TeamListPageProps = { search: CatalogueSearch };

/** The company's teams at /project/teams. */
export function TeamListPage({ search }: TeamListPageProps) {
  const { t } = useTranslation();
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

  return (
    <CatalogueListPage<Row>
      search={search}
      page={page}
      list={{ rows: (list.data?.rows ?? []) as Row[], error: list.error, table: page.table(list) }}
      remove={remove}
      editTo="/project/teams/$id/edit"
      columns={[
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
      ]}
      leadingActions={(row) => [
        {
          key: "members",
          label: t("label.members", "Members"),
          icon: "fa-users",
          inline: true,
          to: "/project/teams/$id/members",
          params: { id: row.id },
        },
      ]}
      headerActions={<ReportExportButton reportPath={teamExportPath} />}
      pageKey="project-teams"
      emptyIcon="fa-users"
      texts={{
        title: t("label.teams", "Teams"),
        newButton: t("label.new_team_button", "+ New team"),
        newLink: t("label.new_team_link", "New team"),
        deleteTitle: t("label.delete_team", "Delete team"),
        deleteQuestion: (name) =>
          t("label.delete_team_question", {
            defaultValue: "Delete team {{name}}? This cannot be undone.",
            name,
          }),
        deleted: { key: "team_delete_success", text: "Team successfully deleted." },
        notDeleted: "Could not delete the team.",
        noneFound: t("label.no_teams_found", "No teams found."),
        noneYet: t("label.no_teams_yet", "No teams yet"),
        emptyHelp: t(
          "label.teams_empty_help",
          "Group the people who work together so you can assign a whole team to a project at once.",
        ),
      }}
      createDialog={(onClose) => <NewTeamDialog onClose={onClose} />}
    />
  );
}
