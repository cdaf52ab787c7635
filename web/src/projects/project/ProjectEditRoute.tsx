import { useParams } from "@tanstack/react-router";
import { ProjectEditPage } from "./ProjectEditPage";

/** A project's edit page at /project/edit/$id. */
export function ProjectEditRoute() {
  const { id } = useParams({ from: "/project/edit/$id" });
  return <ProjectEditPage key={id} projectId={id} />;
}
