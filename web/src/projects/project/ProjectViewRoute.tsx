import { useParams } from "@tanstack/react-router";
import { ProjectViewPage } from "../view/ProjectViewPage";

/** A project's page at /project/view/$id. */
export function ProjectViewRoute() {
  const { id } = useParams({ from: "/project/view/$id" });
  return <ProjectViewPage key={id} projectId={id} />;
}
