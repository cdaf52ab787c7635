import { formatDate } from "../../foundation/format/dateFormat";

export type MailFolder = "inbox" | "marked" | "done" | "trashed";
export const mailFolders: readonly MailFolder[] = ["inbox", "marked", "done", "trashed"];

/** A mail date as a moment: the blank between date and time is read as "T". */
export function parseMailDate(value: string | null | undefined): Date | null {
  if (!value) return null;
  const date = new Date(value.trim().replace(" ", "T"));
  return Number.isNaN(date.getTime()) ? null : date;
}

const pad = (value: number) => String(value).padStart(2, "0");

/** The short date of a list row: HH:MM today, month and day this year, else the user's date format. */
export function mailDateLabel(
  value: string | null | undefined,
  now: Date = new Date(),
  locale?: string,
): string {
  if (!value) return "";
  const date = parseMailDate(value);
  if (date === null) return value;
  if (date.toDateString() === now.toDateString()) return `${pad(date.getHours())}:${pad(date.getMinutes())}`;
  if (date.getFullYear() === now.getFullYear())
    return new Intl.DateTimeFormat(locale, { month: "short", day: "numeric" }).format(date);
  return formatDate(date);
}

/** The folder a message is read in: the trash first, then done, then starred. */
export function folderOfMessage(message: {
  recordState: number;
  isDone: boolean;
  isMarked: boolean;
}): MailFolder {
  if (message.recordState === 1) return "trashed";
  if (message.isDone) return "done";
  if (message.isMarked) return "marked";
  return "inbox";
}

/**
 * The messages whose done state must flip for "Mark done" (or "Move back to inbox" in the Done
 * folder): only those not already where the action takes them.
 */
export function doneToggleIds(
  selected: ReadonlyArray<{ id: string; isDone: boolean }>,
  folder: MailFolder,
): string[] {
  const target = folder !== "done";
  return selected.filter((message) => message.isDone !== target).map((message) => message.id);
}

export type PageRange = { first: number; last: number; pages: number };

/** The rows shown on a page, counted from 1, and how many pages there are (at least 1). */
export function pageRange(page: number, pageSize: number, total: number): PageRange {
  const pages = Math.max(1, Math.ceil(total / pageSize));
  if (total === 0) return { first: 0, last: 0, pages };
  const first = (page - 1) * pageSize + 1;
  return { first: Math.min(first, total), last: Math.min(page * pageSize, total), pages };
}
