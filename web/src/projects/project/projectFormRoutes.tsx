import { useParams } from "@tanstack/react-router";
import { ProjectCreatePage } from "./ProjectCreatePage";
import { ProjectEditPage } from "./ProjectEditPage";

// A new project's page and its edit page are one module: a saved new project moves on to its
// edit page without waiting for that page's code.

/** A new project at /project/create. */
export function ProjectCreateRoute() {
  return <ProjectCreatePage />;
}

/** A project's edit page at /project/edit/$id. */
export function ProjectEditRoute() {
  const { id } = useParams({ from: "/project/edit/$id" });
  return <ProjectEditPage key={id} projectId={id} />;
}
