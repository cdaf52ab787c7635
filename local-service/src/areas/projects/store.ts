import {
  approvalSeed,
  entrySeed,
  projectSeed,
  projectTaskSeed,
  teamSeed,
  type StoredApproval,
  type StoredDocument,
  type StoredNote,
  type StoredProject,
  type StoredProjectTask,
  type StoredTeam,
  type TimesheetEntry,
} from "./seed.js";

export type ProjectsState = {
  projects: StoredProject[];
  tasks: StoredProjectTask[];
  teams: StoredTeam[];
  entries: TimesheetEntry[];
  approvals: StoredApproval[];
  notes: Map<number, StoredNote[]>;
  documents: Map<number, StoredDocument[]>;
};

function seedState(): ProjectsState {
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
  };
}

export let projects: ProjectsState = seedState();
let lastId = 5000;

export function resetProjects(): void {
  projects = seedState();
  lastId = 5000;
}

/** A fresh id for any record of this area. */
export function nextId(): number {
  lastId += 1;
  return lastId;
}

/** The logged hours; the timesheet pages keep them in this same list. */
export function timesheetEntries(): TimesheetEntry[] {
  return projects.entries;
}

export function findProject(id: number): StoredProject | undefined {
  return projects.projects.find((project) => project.id === id && !project.deleted);
}

export function findProjectTask(id: number): StoredProjectTask | undefined {
  return projects.tasks.find((task) => task.id === id);
}

export function findTeam(id: number): StoredTeam | undefined {
  return projects.teams.find((team) => team.id === id);
}

export function findApproval(id: number): StoredApproval | undefined {
  return projects.approvals.find((approval) => approval.id === id);
}

/** Now as "YYYY-MM-DD HH:MM". */
export const nowText = (now: Date = new Date()) => now.toISOString().slice(0, 16).replace("T", " ");
