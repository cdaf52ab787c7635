import { periodStart, type BillingType } from "../model/time";
import type { EntryBody, TimesheetEntry } from "./api/timesheets";

/** The entry form's fields as typed. */
export type EntryDraft = {
  dateAdded: string;
  projectId: string;
  taskId: string;
  teamId: string;
  billingType: BillingType;
  timeAdded: string;
  timeBillable: string;
  noteInternal: string;
  noteExternal: string;
  isApproved: boolean;
};

export function newEntryDraft(date: string, billingType: BillingType): EntryDraft {
  return {
    dateAdded: date === "" ? "" : periodStart(date, billingType),
    projectId: "",
    taskId: "",
    teamId: "",
    billingType,
    timeAdded: "",
    timeBillable: "",
    noteInternal: "",
    noteExternal: "",
    isApproved: false,
  };
}

export function entryDraftOf(entry: TimesheetEntry): EntryDraft {
  return {
    dateAdded: entry.dateAdded ?? "",
    projectId: entry.projectId ?? "",
    taskId: entry.taskId ?? "",
    teamId: entry.teamId ?? "",
    billingType: entry.billingType ?? "day",
    timeAdded: entry.timeAdded === null ? "" : String(entry.timeAdded),
    timeBillable: entry.timeBillable === null ? "" : String(entry.timeBillable),
    noteInternal: entry.noteInternal ?? "",
    noteExternal: entry.noteExternal ?? "",
    isApproved: entry.isApproved,
  };
}

/** A new billing type; a new entry's date moves to the start of the new period. */
export function withBillingType(draft: EntryDraft, billingType: BillingType, isNew: boolean): EntryDraft {
  const dateAdded =
    isNew && draft.dateAdded !== "" ? periodStart(draft.dateAdded, billingType) : draft.dateAdded;
  return { ...draft, billingType, dateAdded };
}

/** Typed minutes: empty is null, whole numbers from 0 are read, anything else is undefined. */
export function readMinutes(text: string): number | null | undefined {
  const trimmed = text.trim();
  if (trimmed === "") return null;
  return /^\d+$/.test(trimmed) ? Number(trimmed) : undefined;
}

const orNull = (text: string) => (text.trim() === "" ? null : text);

/** The body sent for the draft; the approval only for an existing entry. */
export function entryBody(draft: EntryDraft, isNew: boolean): EntryBody {
  return {
    dateAdded: draft.dateAdded,
    projectId: orNull(draft.projectId),
    taskId: orNull(draft.taskId),
    teamId: orNull(draft.teamId),
    billingType: draft.billingType,
    timeAdded: readMinutes(draft.timeAdded) ?? null,
    timeBillable: readMinutes(draft.timeBillable) ?? null,
    noteInternal: orNull(draft.noteInternal),
    noteExternal: orNull(draft.noteExternal),
    ...(isNew ? {} : { isApproved: draft.isApproved }),
  };
}

/** Whether the form may be saved: a date, and a task for a new entry. */
export const canSaveEntry = (draft: EntryDraft, isNew: boolean): boolean =>
  draft.dateAdded !== "" && (!isNew || draft.taskId !== "");
