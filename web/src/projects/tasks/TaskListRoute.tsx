import { useSearch } from "@tanstack/react-router";
import { TaskListPage } from "./TaskListPage";

/** The task catalogue at /project/tasks. */
export function TaskListRoute() {
  return <TaskListPage search={useSearch({ from: "/project/tasks/" })} />;
}
