import { useParams } from "@tanstack/react-router";
import { TaskCreatePage } from "./TaskCreatePage";

/** A new task at /tasks/$module/$accountId/create. */
export function TaskCreateRoute() {
  const { module, accountId } = useParams({ from: "/tasks/$module/$accountId/create" });
  return <TaskCreatePage key={`${module}-${accountId}`} module={module} accountId={accountId} />;
}
