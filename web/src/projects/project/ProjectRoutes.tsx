import { useParams, useSearch } from "@tanstack/react-router";
import { ProjectCreatePage } from "./ProjectCreatePage";
import { ProjectEditPage } from "./ProjectEditPage";
import { ProjectListPage } from "./ProjectListPage";
import { ProjectViewPage } from "../view/ProjectViewPage";

/** The projects at /project. */
export function ProjectListRoute() {
  return <ProjectListPage search={useSearch({ from: "/project" })} />;
}

/** A new project at /project/create. */
export function ProjectCreateRoute() {
  return <ProjectCreatePage />;
}

/** A project's edit page at /project/edit/$id. */
export function ProjectEditRoute() {
  const { id } = useParams({ from: "/project/edit/$id" });
  return <ProjectEditPage key={id} projectId={id} />;
}

/** A project's page at /project/view/$id. */
export function ProjectViewRoute() {
  const { id } = useParams({ from: "/project/view/$id" });
  return <ProjectViewPage key={id} projectId={id} />;
}
