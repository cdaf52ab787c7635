import { useSearch } from "@tanstack/react-router";
import { TeamListPage } from "./TeamListPage";

/** The teams at /project/teams. */
export function TeamListRoute() {
  return <TeamListPage search={useSearch({ from: "/project/teams/" })} />;
}
