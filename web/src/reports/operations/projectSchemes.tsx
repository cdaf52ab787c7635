import type { ReportScheme } from "../scheme/reportScheme";
import { reportExportPaths } from "../scheme/reportExportPaths";
import { ProjectsReport } from "./ProjectsReport";
import { TimesheetsReport } from "./TimesheetsReport";

const projectFilter = { list: "projects", param: "projectId", label: "Project" };

/** The timesheet and project report pages by address. */
export const projectSchemes = {
  "/report/timesheets": {
    headerLink: { label: "Timesheet list", to: "/timesheet" },
    exports: { path: reportExportPaths.timesheets, withSearch: true, place: "header" },
    account: projectFilter,
    blocks: [{ kind: "custom", key: "timesheets", render: (answer) => <TimesheetsReport answer={answer} /> }],
  },
  "/report/projects": {
    headerLink: { label: "Project list", to: "/project" },
    exports: { path: reportExportPaths.projects, withSearch: true, place: "header" },
    account: projectFilter,
    blocks: [{ kind: "custom", key: "projects", render: (answer) => <ProjectsReport answer={answer} /> }],
  },
} satisfies Record<string, ReportScheme>;
