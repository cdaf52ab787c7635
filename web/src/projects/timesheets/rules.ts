import { parseDuration, parseLocalDate, shiftIsoDate } from "../model/time";
import type { DayRow, GridCell, GridRow } from "./api/timesheets";

/** An entry can go on an invoice: it has a customer, is not billed, runs no timer and holds time. */
export function isInvoiceable(
  row: Pick<DayRow, "accountId" | "isBilled" | "runningStatus" | "timeAdded">,
): boolean {
  return row.accountId !== null && !row.isBilled && !row.runningStatus && row.timeAdded > 0;
}

/** A grid row's identity: project, task and team. */
export const gridRowKey = (row: Pick<GridRow, "projectId" | "taskId" | "teamId">): string =>
  `${row.projectId ?? ""}:${row.taskId ?? ""}:${row.teamId ?? ""}`;

export type CellChange =
  { kind: "none" } | { kind: "create"; minutes: number } | { kind: "update"; id: string; minutes: number };

/** What leaving a grid cell with `text` typed in does to the day's entry. */
export function cellChange(text: string, cell: GridCell | null | undefined): CellChange {
  const minutes = parseDuration(text);
  const stored = cell?.timeAdded ?? 0;
  if (minutes === null || minutes === stored) return { kind: "none" };
  if (cell === null || cell === undefined || cell.id === null || cell.id === "")
    return { kind: "create", minutes };
  return { kind: "update", id: cell.id, minutes };
}

/** The ids of every entry in a row's cells. */
export const rowEntryIds = (row: GridRow): string[] =>
  Object.values(row.cells).flatMap((cell) => (cell?.id ? [cell.id] : []));

export type CalendarCell = { date: string | null; weekend: boolean };

/**
 * The cells of a month calendar, Monday first: empty cells before the 1st so that it falls
 * under its weekday and after the last day to complete the week.
 */
export function calendarCells(month: string): CalendarCell[] {
  const first = parseLocalDate(`${month}-01`);
  const lead = (first.getDay() + 6) % 7;
  const days = new Date(first.getFullYear(), first.getMonth() + 1, 0).getDate();
  const total = Math.ceil((lead + days) / 7) * 7;
  return Array.from({ length: total }, (_, index) => {
    const day = index - lead;
    return {
      date: day >= 0 && day < days ? shiftIsoDate(`${month}-01`, day) : null,
      weekend: index % 7 >= 5,
    };
  });
}

export type CalendarEntry = {
  id: string;
  minutes: number;
  approved: boolean;
  projectName: string | null;
  taskName: string | null;
  teamName: string | null;
};

/** A day's entries of the month rows, in row order: cells with an id and time. */
export function dayEntries(rows: GridRow[], date: string): CalendarEntry[] {
  return rows.flatMap((row) => {
    const cell = row.cells[date];
    if (!cell?.id || cell.timeAdded <= 0) return [];
    return [
      {
        id: cell.id,
        minutes: cell.timeAdded,
        approved: cell.isApproved,
        projectName: row.projectName,
        taskName: row.taskName,
        teamName: row.teamName,
      },
    ];
  });
}

/** How many pages `total` rows fill. */
export const pageTotal = (total: number, pageSize: number): number =>
  pageSize > 0 ? Math.ceil(total / pageSize) : 1;

/** A minutes draft moved by `change`, never below 0. */
export const moveDraft = (draft: number, change: number): number => Math.max(0, draft + change);

/** The minimum horizontal movement, in pixels, that changes the shown day. */
export const swipeDistance = 60;

/** The days a swipe moves by: 1 for a swipe to the left (next day), -1 to the right, else 0. */
export function swipeStep(startX: number, endX: number): -1 | 0 | 1 {
  const moved = endX - startX;
  if (moved <= -swipeDistance) return 1;
  if (moved >= swipeDistance) return -1;
  return 0;
}

/** The day a swipe leads to. */
export const swipedDay = (day: string, startX: number, endX: number): string =>
  shiftIsoDate(day, swipeStep(startX, endX));
