import { useParams, useSearch } from "@tanstack/react-router";
import { TaskEditPage } from "./TaskEditPage";
import { TaskListPage } from "./TaskListPage";

/** The task catalogue at /project/tasks. */
export function TaskListRoute() {
  return <TaskListPage search={useSearch({ from: "/project/tasks/" })} />;
}

/** A task's edit page at /project/tasks/$id/edit. */
export function TaskEditRoute() {
  const { id } = useParams({ from: "/project/tasks/$id/edit" });
  return <TaskEditPage key={id} taskId={id} />;
}
