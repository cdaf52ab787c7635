import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { recordKey, recordRoot } from "../../foundation/api/recordKeys";

const id = z.union([z.string(), z.number()]).transform(String);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const loose = z.union([z.number(), z.string()]).nullish();
const seriesSchema = z.object({
  labels: z.array(z.union([z.string(), z.number()]).transform(String)).catch([]),
  data: z.array(z.coerce.number()).catch([]),
});

export const dashboardSchemas = {
  tiles: z.object({
    tiles: z.object({
      loggedHours: loose,
      billableHours: loose,
      nonBillableHours: loose,
      budgetHours: loose,
      billableAmount: loose,
      uninvoicedAmount: loose,
      invoicedAmount: loose,
    }),
  }),
  charts: z.object({ hoursPerDay: seriesSchema, hoursPerWeek: seriesSchema, hoursPerMonth: seriesSchema }),
  invoices: z.object({
    invoices: z.array(
      z.object({
        id,
        documentNumber: text,
        dateDocument: text,
        amountTotal: loose,
        documentStatus: z.union([z.number(), z.string()]).nullish(),
      }),
    ),
  }),
  forecast: z.object({
    forecast: z.array(z.object({ month: z.string(), label: z.string(), amount: loose })),
  }),
};

export type DashboardSection = keyof typeof dashboardSchemas;

const noteSchema = z.object({ id, subject: text, note: text, createdOn: text });
export type ProjectNote = z.infer<typeof noteSchema>;
const documentSchema = z.object({
  id,
  originalFileName: text,
  name: text,
  downloadUrl: text,
  createdOn: text,
});
export type ProjectDocument = z.infer<typeof documentSchema>;

export const projectViewKeys = {
  dashboard: (projectId: string) => recordKey("projects", projectId, "dashboard"),
  section: (projectId: string, section: DashboardSection) =>
    recordKey("projects", projectId, "dashboard", section),
  notes: (projectId: string) => recordKey("projects", projectId, "notes"),
  documents: (projectId: string) => recordKey("projects", projectId, "documents"),
};

const path = (projectId: string) => `/api/v1/projects/${encodeURIComponent(projectId)}`;

export const dashboardQuery = <S extends DashboardSection>(projectId: string, section: S) =>
  queryOptions({
    queryKey: projectViewKeys.section(projectId, section),
    queryFn: () =>
      getJson(`${path(projectId)}/dashboard?section=${section}`, dashboardSchemas[section]) as Promise<
        z.output<(typeof dashboardSchemas)[S]>
      >,
  });

export const projectNotesQuery = (projectId: string) =>
  queryOptions({
    queryKey: projectViewKeys.notes(projectId),
    queryFn: async () =>
      (await getJson(`${path(projectId)}/notes`, z.object({ rows: z.array(noteSchema) }))).rows,
  });

export const projectDocumentsQuery = (projectId: string) =>
  queryOptions({
    queryKey: projectViewKeys.documents(projectId),
    queryFn: async () =>
      (await getJson(`${path(projectId)}/documents`, z.object({ rows: z.array(documentSchema) }))).rows,
  });

async function expectOk(response: Response, fallback?: string): Promise<void> {
  if (!response.ok) throw await readApiError(response, fallback);
}

export function useSaveForecast(projectId: string) {
  return useInvalidatingMutation({
    mutationFn: async (change: { month: string; amount: string }) =>
      expectOk(await sendJson("PUT", `${path(projectId)}/forecast`, change)),
    invalidates: () => [recordRoot("projects", projectId)],
  });
}

const trimmedOrNull = (value: string) => (value.trim() === "" ? null : value.trim());

export function useSaveNote(projectId: string) {
  return useInvalidatingMutation({
    mutationFn: async ({ noteId, subject, note }: { noteId?: string; subject: string; note: string }) =>
      expectOk(
        await sendJson(
          noteId === undefined ? "POST" : "PUT",
          `${path(projectId)}/notes${noteId ? `/${encodeURIComponent(noteId)}` : ""}`,
          {
            subject: trimmedOrNull(subject),
            note: trimmedOrNull(note),
          },
        ),
      ),
    invalidates: () => [recordRoot("projects", projectId)],
  });
}

export function useDeleteNote(projectId: string) {
  return useInvalidatingMutation({
    mutationFn: async (noteId: string) =>
      expectOk(
        await apiFetch(`${path(projectId)}/notes/${encodeURIComponent(noteId)}`, { method: "DELETE" }),
        "Could not delete the note.",
      ),
    invalidates: () => [recordRoot("projects", projectId)],
  });
}

export function useUploadDocument(projectId: string) {
  return useInvalidatingMutation({
    mutationFn: async (file: File) => {
      const form = new FormData();
      form.append("file", file);
      await expectOk(
        await apiFetch(`${path(projectId)}/documents`, { method: "POST", body: form }),
        "Upload failed",
      );
    },
    invalidates: () => [recordRoot("projects", projectId)],
  });
}

export function useDeleteDocument(projectId: string) {
  return useInvalidatingMutation({
    mutationFn: async (documentId: string) =>
      expectOk(
        await apiFetch(`${path(projectId)}/documents/${encodeURIComponent(documentId)}`, {
          method: "DELETE",
        }),
        "Could not delete the document.",
      ),
    invalidates: () => [recordRoot("projects", projectId)],
  });
}
