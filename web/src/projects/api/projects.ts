import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { writeWithFieldErrors } from "../../foundation/api/fieldErrors";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { recordKey } from "../../foundation/api/recordKeys";
import type { ProjectPayload } from "../model/projectForm";

const id = z.union([z.string(), z.number()]).transform(String);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const loose = z.union([z.number(), z.string()]).nullish();
const flag = z
  .boolean()
  .nullish()
  .transform((value) => value ?? false);
const optionList = z
  .array(z.object({ value: id, label: z.string() }))
  .nullish()
  .transform((value) => value ?? []);

const catalogueTaskSchema = z.object({
  id,
  name: z.string(),
  taskIsDefault: flag,
  taskBillableByDefault: flag,
  taskBudget: loose,
  hourlyRate: loose,
});

const formOptionsSchema = z.object({
  customers: optionList,
  contacts: optionList,
  statuses: optionList,
  invoiceMethods: optionList,
  budgetTypes: optionList,
  tasks: z
    .array(catalogueTaskSchema)
    .nullish()
    .transform((value) => value ?? []),
});
export type ProjectFormOptions = z.infer<typeof formOptionsSchema>;

const formDataSchema = formOptionsSchema.extend({
  project: z.record(z.string(), z.unknown()),
  projectTasks: z
    .array(z.record(z.string(), z.unknown()))
    .nullish()
    .transform((value) => value ?? []),
});
export type ProjectFormData = z.infer<typeof formDataSchema>;

const listRowSchema = z.object({
  id,
  projectCode: text,
  projectName: text,
  projectTitle: text,
  projectStatus: text,
  projectType: text,
  invoiceMethod: text,
  projectBudget: loose,
  projectHourlyRate: loose,
  isBillable: flag,
  dateProjectStart: text,
  dateProjectEnd: text,
});
export type ProjectRow = z.infer<typeof listRowSchema>;

const listSchema = z.object({
  rows: z.array(listRowSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
});

const choicesSchema = z.object({
  projects: z.array(z.object({ id, name: z.string(), accountId: id.nullish(), accountName: text })),
});
export type ProjectChoice = z.infer<typeof choicesSchema>["projects"][number];

export type ProjectListParams = {
  page: number;
  pageSize: number;
  sort: string;
  direction: "asc" | "desc";
  search: string;
  status?: string;
  searchField?: string;
  filters?: string;
};

export const projectKeys = {
  lists: ["projects"] as const,
  list: (params: ProjectListParams) => ["projects", params] as const,
  choices: ["project-choices"] as const,
  formOptions: ["project-form-options"] as const,
  form: (projectId: string) => recordKey("projects", projectId, "form"),
  contacts: (accountId: string) => ["project-contacts", accountId] as const,
};

const base = "/api/v1/projects";
const path = (projectId: string) => `${base}/${encodeURIComponent(projectId)}`;

export const projectsQuery = (params: ProjectListParams) => {
  const search = new URLSearchParams();
  for (const [key, value] of Object.entries(params))
    if (value !== undefined && value !== "") search.set(key, String(value));
  return queryOptions({
    queryKey: projectKeys.list(params),
    queryFn: () => getJson(`${base}?${search.toString()}`, listSchema),
  });
};

export const projectChoicesQuery = () =>
  queryOptions({
    queryKey: projectKeys.choices,
    queryFn: async () => (await getJson(base, choicesSchema)).projects,
  });

export const projectFormOptionsQuery = () =>
  queryOptions({
    queryKey: projectKeys.formOptions,
    queryFn: () => getJson(`${base}/form-options`, formOptionsSchema),
  });

export const projectFormQuery = (projectId: string) =>
  queryOptions({
    queryKey: projectKeys.form(projectId),
    queryFn: () => getJson(`${path(projectId)}/form`, formDataSchema),
  });

export const projectContactsQuery = (accountId: string) =>
  queryOptions({
    queryKey: projectKeys.contacts(accountId),
    queryFn: async () =>
      (await getJson(`${base}/contacts/${encodeURIComponent(accountId)}`, z.object({ contacts: optionList })))
        .contacts,
  });

const savedSchema = z.object({ id: id.nullish() });

/** Creates a project (no id) or saves one; a refusal carries the errors by field. */
export function useSaveProject(projectId?: string) {
  return useInvalidatingMutation({
    mutationFn: (payload: ProjectPayload) =>
      projectId === undefined
        ? writeWithFieldErrors("POST", base, payload, savedSchema)
        : writeWithFieldErrors("PUT", path(projectId), payload, savedSchema),
    // The lists hold every project's own views too (their keys start with "projects").
    invalidates: () => [projectKeys.lists, projectKeys.choices],
  });
}

async function expectOk(response: Response, fallback: string): Promise<void> {
  if (!response.ok) throw await readApiError(response, fallback);
}

export function useDeleteProject() {
  return useInvalidatingMutation({
    mutationFn: async (projectId: string) =>
      expectOk(
        await apiFetch(`${path(projectId)}/delete`, { method: "DELETE" }),
        "Could not delete the project.",
      ),
    invalidates: () => [projectKeys.lists, projectKeys.choices],
  });
}

export function useRestoreProject() {
  return useInvalidatingMutation({
    mutationFn: async (projectId: string) =>
      expectOk(await sendJson("POST", `${path(projectId)}/restore`), "Could not restore the project."),
    invalidates: () => [projectKeys.lists, projectKeys.choices],
  });
}

const invoiceCandidateSchema = z.object({
  id,
  date: z.string(),
  projectName: text,
  taskName: text,
  teamName: text,
  note: text,
  minutes: z.coerce.number().catch(0),
  billable: flag,
});
export type InvoiceCandidate = z.infer<typeof invoiceCandidateSchema>;

export type InvoiceCandidateFilter = {
  accountId?: string;
  projectId?: string;
  approvalId?: string;
  dateFrom?: string;
  dateTo?: string;
};

/** The hours that can still be invoiced, with the grouping the service suggests. */
export const invoiceCandidatesQuery = (filter: InvoiceCandidateFilter) => {
  const search = new URLSearchParams();
  for (const [key, value] of Object.entries(filter))
    if (value !== undefined && value !== "") search.set(key, value);
  return queryOptions({
    queryKey: [
      "timesheet-invoice-candidates",
      filter.accountId ?? "",
      filter.projectId ?? "",
      filter.approvalId ?? "",
      filter.dateFrom ?? "",
      filter.dateTo ?? "",
    ] as const,
    queryFn: () =>
      getJson(
        `/api/v1/timesheet-invoice/candidates?${search.toString()}`,
        z.object({ rows: z.array(invoiceCandidateSchema), defaultGrouping: text }),
      ),
  });
};
