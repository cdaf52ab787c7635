import { useParams } from "@tanstack/react-router";
import { AccountTasksPage } from "./AccountTasksPage";
import { TaskCreatePage } from "./TaskCreatePage";
import { TaskEditPage } from "./TaskEditPage";

/** One account's tasks at /tasks/$module/$accountId/. */
export function AccountTasksRoute() {
  const { module, accountId } = useParams({ from: "/tasks/$module/$accountId/" });
  return <AccountTasksPage key={`${module}-${accountId}`} module={module} accountId={accountId} />;
}

/** A new task at /tasks/$module/$accountId/create. */
export function TaskCreateRoute() {
  const { module, accountId } = useParams({ from: "/tasks/$module/$accountId/create" });
  return <TaskCreatePage key={`${module}-${accountId}`} module={module} accountId={accountId} />;
}

/** One task at /tasks/edit/$taskId. */
export function TaskEditRoute() {
  const { taskId } = useParams({ from: "/tasks/edit/$taskId" });
  return <TaskEditPage key={taskId} taskId={taskId} />;
}
