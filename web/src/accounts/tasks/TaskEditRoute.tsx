import { useParams } from "@tanstack/react-router";
import { TaskEditPage } from "./TaskEditPage";

/** One task at /tasks/edit/$taskId. */
export function TaskEditRoute() {
  const { taskId } = useParams({ from: "/tasks/edit/$taskId" });
  return <TaskEditPage key={taskId} taskId={taskId} />;
}
