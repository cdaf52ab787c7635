import { sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { workOf } from "../projects/store.js";
import { periodOf } from "./period.js";
import { projectParam, projectsReport, timesheetRows, timesheetsReport } from "./projectFigures.js";
import { sendExport } from "../../http/export.js";

/** The timesheet and project reports with their exports, from the company's projects and hours. */
export const projectReports: RouteModule = {
  name: "project-reports",
  routes: [
    {
      method: "GET",
      path: "/api/v1/report/timesheets",
      handler: (context) => {
        const book = workOf(context);
        if (book === null) return;
        const query = context.url.searchParams;
        sendJson(context.response, 200, timesheetsReport(book, periodOf(query), projectParam(query)));
      },
    },
    {
      method: "GET",
      path: "/api/v1/report/timesheets/export",
      handler: async (context) => {
        const book = workOf(context);
        if (book === null) return;
        const query = context.url.searchParams;
        const period = periodOf(query);
        await sendExport(context, "timesheets", timesheetRows(book, period, projectParam(query)), period);
      },
    },
    {
      method: "GET",
      path: "/api/v1/report/projects",
      handler: (context) => {
        const book = workOf(context);
        if (book === null) return;
        const query = context.url.searchParams;
        sendJson(context.response, 200, projectsReport(book, periodOf(query), projectParam(query)));
      },
    },
    {
      method: "GET",
      path: "/api/v1/report/projects/export",
      handler: async (context) => {
        const book = workOf(context);
        if (book === null) return;
        const query = context.url.searchParams;
        const period = periodOf(query);
        const rows = projectsReport(book, period, projectParam(query)).projectRows.map((row) => ({
          ...row,
          periodHours: Math.round(row.periodMinutes / 6) / 10,
          totalHours: Math.round(row.totalMinutes / 6) / 10,
        }));
        await sendExport(context, "projects", rows, period);
      },
    },
  ],
};
