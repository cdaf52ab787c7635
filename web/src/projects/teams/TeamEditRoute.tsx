import { useParams } from "@tanstack/react-router";
import { TeamEditPage } from "./TeamEditPage";

/** A team's edit page at /project/teams/$id/edit. */
export function TeamEditRoute() {
  const { id } = useParams({ from: "/project/teams/$id/edit" });
  return <TeamEditPage key={id} teamId={id} />;
}
