import { useParams, useSearch } from "@tanstack/react-router";
import { TeamEditPage } from "./TeamEditPage";
import { TeamListPage } from "./TeamListPage";
import { TeamMembersPage } from "./TeamMembersPage";

/** The teams at /project/teams. */
export function TeamListRoute() {
  return <TeamListPage search={useSearch({ from: "/project/teams/" })} />;
}

/** A team's edit page at /project/teams/$id/edit. */
export function TeamEditRoute() {
  const { id } = useParams({ from: "/project/teams/$id/edit" });
  return <TeamEditPage key={id} teamId={id} />;
}

/** A team's members at /project/teams/$id/members. */
export function TeamMembersRoute() {
  const { id } = useParams({ from: "/project/teams/$id/members" });
  return <TeamMembersPage key={id} teamId={id} />;
}
