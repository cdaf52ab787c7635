import { allTasks } from "../tasks/store.js";
import { taskUsers } from "../tasks/store.js";

// The operations reports, counted from the task store.

const statusGroups: Record<string, string> = {
  not_started: "backlog",
  backlog: "backlog",
  in_progress: "inProgress",
  review: "review",
  done: "done",
  on_hold: "onHold",
  issue: "issue",
};

export function tasksReport(now: Date = new Date()) {
  const tasks = allTasks();
  const counts: Record<string, number> = {
    backlog: 0,
    inProgress: 0,
    review: 0,
    done: 0,
    onHold: 0,
    issue: 0,
  };
  for (const task of tasks) {
    const group = statusGroups[task.status] ?? "backlog";
    counts[group] = (counts[group] ?? 0) + 1;
  }
  const nowText = now.toISOString().slice(0, 16);
  const people = taskUsers.filter((user) => tasks.some((task) => task.userAssignedId === user.value));
  const per = (test: (task: (typeof tasks)[number]) => boolean) =>
    people.map((user) => tasks.filter((task) => task.userAssignedId === user.value && test(task)).length);
  return {
    ...counts,
    employeeChartData: {
      labels: people.map((user) => user.label),
      done: per((task) => task.status === "done"),
      inProgress: per((task) => task.status === "in_progress"),
      onHold: per((task) => task.status === "on_hold"),
      backlog: per((task) => task.status === "not_started" || task.status === "backlog"),
      overdue: per((task) => task.status !== "done" && task.dateDue !== null && task.dateDue < nowText),
    },
  };
}
