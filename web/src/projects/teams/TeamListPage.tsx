import { useTranslation } from "react-i18next";
import { RecordList } from "../../foundation/scaffold/RecordList";
import { usePagedRecords } from "../../foundation/scaffold/usePagedRecords";
import type { TableRow } from "../../foundation/table/columnTypes";
import { Badge } from "../../foundation/ui/Badge";
import { ReportExportButton } from "../../foundation/ui/reportBlocks/ReportExportButton";
import { teamExportPath, teamsQuery, useDeleteTeam, type ProjectTeam } from "../api/teams";
import {
  catalogueNameColumn,
  hourlyRateColumn,
  newInCatalogueAddress,
  type CatalogueSearch,
} from "../catalogue/catalogueList";
import { NewTeamDialog } from "./NewTeamDialog";

type Row = TableRow & ProjectTeam;

export type TeamListPageProps = { search: CatalogueSearch };

/** The company's teams at /project/teams; a team is edited on its own page. */
export function TeamListPage({ search }: TeamListPageProps) {
  const { t } = useTranslation();
  const { page, paged } = usePagedRecords(search, { sort: "name" }, teamsQuery, "project-teams");
  const remove = useDeleteTeam();

  return (
    <RecordList<Row>
      title={t("label.teams", "Teams")}
      headerActions={<ReportExportButton reportPath={teamExportPath} />}
      newLabel={t("label.new_team_button", "+ New team")}
      newInAddress={newInCatalogueAddress(search, page)}
      paged={paged}
      columns={[
        catalogueNameColumn("/project/teams/$id/edit"),
        {
          key: "description",
          label: t("label.description", "Description"),
          render: (row) => row.description ?? "",
        },
        hourlyRateColumn(),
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
      editPage={(row) => ({ to: "/project/teams/$id/edit", params: { id: row.id } })}
      editor={(_team, close) => <NewTeamDialog onClose={close} />}
      deletion={{
        title: t("label.delete_team", "Delete team"),
        body: (row) =>
          t("label.delete_team_question", {
            defaultValue: "Delete team {{name}}? This cannot be undone.",
            name: row.name,
          }),
        remove: remove.mutateAsync,
        done: { key: "team_delete_success", text: "Team successfully deleted." },
        failed: "Could not delete the team.",
      }}
      emptyMessage={t("label.no_teams_found", "No teams found.")}
      emptyState={{
        icon: "fa-users",
        title: t("label.no_teams_yet", "No teams yet"),
        description: t(
          "label.teams_empty_help",
          "Group the people who work together so you can assign a whole team to a project at once.",
        ),
        newLabel: t("label.new_team_link", "New team"),
      }}
    />
  );
}
