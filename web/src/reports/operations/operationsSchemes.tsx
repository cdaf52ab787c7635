import type { ReportScheme } from "../scheme/reportScheme";
import { projectSchemes } from "./projectSchemes";
import { TasksReport } from "./TasksReport";

/** The operations report pages by address. */
export const operationsSchemes: Record<string, ReportScheme> = {
  "/report/tasks": {
    exports: { path: "/api/v1/tasks/export?module=all", withSearch: false, place: "header" },
    blocks: [{ kind: "custom", key: "tasks", render: (answer) => <TasksReport answer={answer} /> }],
  },
  ...projectSchemes,
};
