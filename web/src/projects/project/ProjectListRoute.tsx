import { useSearch } from "@tanstack/react-router";
import { ProjectListPage } from "./ProjectListPage";

/** The projects at /project. */
export function ProjectListRoute() {
  return <ProjectListPage search={useSearch({ from: "/project" })} />;
}
