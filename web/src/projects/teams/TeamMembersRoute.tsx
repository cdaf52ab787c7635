import { useParams } from "@tanstack/react-router";
import { TeamMembersPage } from "./TeamMembersPage";

/** A team's members at /project/teams/$id/members. */
export function TeamMembersRoute() {
  const { id } = useParams({ from: "/project/teams/$id/members" });
  return <TeamMembersPage key={id} teamId={id} />;
}
