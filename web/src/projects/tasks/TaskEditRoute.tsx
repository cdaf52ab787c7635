import { useParams } from "@tanstack/react-router";
import { TaskEditPage } from "./TaskEditPage";

/** A task's edit page at /project/tasks/$id/edit. */
export function TaskEditRoute() {
  const { id } = useParams({ from: "/project/tasks/$id/edit" });
  return <TaskEditPage key={id} taskId={id} />;
}
