import { ProjectCreatePage } from "./ProjectCreatePage";

/** A new project at /project/create. */
export function ProjectCreateRoute() {
  return <ProjectCreatePage />;
}
