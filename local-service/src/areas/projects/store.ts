// One book of project work per company: projects, the task catalogue, teams, approvals and the
// logged hours, read and written alike by the project pages, approvals, the invoicing of hours,
// the timesheet pages and the documents' invoice prefill.
import { AsyncLocalStorage } from "node:async_hooks";
import type { RequestContext } from "../../http/types.js";
import { companySession } from "../users/store.js";
import {
  approvalSeed,
  entrySeed,
  projectSeed,
  projectTaskSeed,
  teamSeed,
  timelineSeed,
  type StoredApproval,
  type StoredDocument,
  type StoredNote,
  type StoredProject,
  type StoredProjectTask,
  type StoredTeam,
  type StoredTimelineEvent,
  type TimeEntry,
} from "./seed.js";
export { entrySeed, staff } from "./seed.js";
export type { StoredProject, TimeEntry } from "./seed.js";

export type ProjectsState = {
  projects: StoredProject[];
  tasks: StoredProjectTask[];
  teams: StoredTeam[];
  entries: TimeEntry[];
  approvals: StoredApproval[];
  notes: Map<number, StoredNote[]>;
  documents: Map<number, StoredDocument[]>;
  /** The activity timeline of the timesheet. */
  events: StoredTimelineEvent[];
  lastId: number;
  lastEventId: number;
};

function seedState(): ProjectsState {
  const events = timelineSeed();
  return {
    projects: projectSeed(),
    tasks: projectTaskSeed(),
    teams: teamSeed(),
    entries: entrySeed(),
    approvals: approvalSeed(),
    notes: new Map([
      [
        1,
        [{ id: 1, subject: "Kick-off", note: "Scope agreed.\nDesign first.", createdOn: "2026-10-01 10:00" }],
      ],
    ]),
    documents: new Map(),
    events,
    lastId: 5000,
    lastEventId: Math.max(100, ...events.map((event) => event.id)),
  };
}

const books = new Map<number, ProjectsState>();

/** The book of a company, seeded on first use. */
export function companyWork(companyId: number): ProjectsState {
  let book = books.get(companyId);
  if (book === undefined) {
    book = seedState();
    books.set(companyId, book);
  }
  return book;
}

/** The book of the request's working company; null after answering 401 or 404. */
export function workOf(context: RequestContext): ProjectsState | null {
  const session = companySession(context);
  return session === null ? null : companyWork(session.company.id);
}

const current = new AsyncLocalStorage<ProjectsState>();

/** Runs a request's handling with the book of its company as the one `work()` answers. */
export function withWork<T>(book: ProjectsState, run: () => T): T {
  return current.run(book, run);
}

/** The book of the request being handled (see `withWork`). */
export function work(): ProjectsState {
  const book = current.getStore();
  if (book === undefined) throw new Error("No company book for this request.");
  return book;
}

export function resetProjects(): void {
  books.clear();
}

/** A fresh id for any record of the book. */
export function nextId(book: ProjectsState = work()): number {
  book.lastId += 1;
  return book.lastId;
}

/** Adds a line to the timesheet's activity timeline. */
export function recordEvent(
  book: ProjectsState,
  occurredOn: string,
  title: string,
  detail: string | null,
): void {
  book.lastEventId += 1;
  book.events.push({ id: book.lastEventId, occurredOn, title, detail });
}

export function findProject(id: number | null, book: ProjectsState = work()): StoredProject | undefined {
  return book.projects.find((project) => project.id === id && !project.deleted);
}

export function findProjectTask(
  id: number | null,
  book: ProjectsState = work(),
): StoredProjectTask | undefined {
  return book.tasks.find((task) => task.id === id);
}

export function findTeam(id: number | null, book: ProjectsState = work()): StoredTeam | undefined {
  return book.teams.find((team) => team.id === id);
}

export function findApproval(id: number): StoredApproval | undefined {
  return work().approvals.find((approval) => approval.id === id);
}

/** Whether the entry's timer runs. */
export const isRunning = (entry: TimeEntry): boolean => entry.timerStartedAt !== null;

/** The minutes an entry holds, with the time its running timer has counted so far. */
export function minutesOf(entry: TimeEntry, now: number = Date.now()): number {
  const running = entry.timerStartedAt === null ? 0 : Math.floor((now - entry.timerStartedAt) / 60_000);
  return (entry.minutes ?? 0) + Math.max(0, running);
}

/** Now as "YYYY-MM-DD HH:MM". */
export const nowText = (now: Date = new Date()) => now.toISOString().slice(0, 16).replace("T", " ");

/** The hourly rate the hours of a task on the project are worth. */
export function rateOf(project: StoredProject, taskId: number | null, book: ProjectsState = work()): number {
  if (project.projectType !== "time_material") return 0;
  const line = project.tasks.find((entry) => entry.taskId === taskId);
  if (project.invoiceMethod === "task_hour")
    return line?.taskHourlyRate ?? findProjectTask(taskId, book)?.hourlyRate ?? 0;
  return project.projectHourlyRate ?? 0;
}
