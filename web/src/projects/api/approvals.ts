import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError, toApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson, parseAnswer, sendJson, useInvalidatingMutation } from "../../foundation/api/json";

const id = z.union([z.string(), z.number()]).transform(String);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const flag = z
  .boolean()
  .nullish()
  .transform((value) => value ?? false);
const optionList = z
  .array(z.object({ value: id, label: z.string() }))
  .nullish()
  .transform((value) => value ?? []);

const approvalRowSchema = z.object({
  id,
  name: text,
  sendTo: text,
  topic: text,
  createdOn: text,
  approvalStatus: text,
  approverName: text,
  approvalDate: text,
});
export type ApprovalRow = z.infer<typeof approvalRowSchema>;

const listSchema = z.object({
  rows: z.array(approvalRowSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
});

const candidateSchema = z.object({
  id,
  date: z.string(),
  projectName: text,
  taskName: text,
  teamName: text,
  minutes: z.coerce.number().catch(0),
});
export type ApprovalCandidate = z.infer<typeof candidateSchema>;

const draftSchema = z.object({ sendTo: text, topic: text, message: text });

const detailSchema = z.object({
  approval: approvalRowSchema.extend({
    accountId: id.nullish(),
    accountName: text,
    note: text,
    hasSignature: flag,
  }),
  timesheets: z.array(z.object({ id, projectName: text, date: text, time: text })),
});
export type ApprovalDetail = z.infer<typeof detailSchema>;

const invoiceOptionsSchema = z.object({
  billableHours: optionList,
  invoiceType: optionList,
  timeframe: optionList,
  detailProject: optionList,
});
export type ApprovalInvoiceOptions = z.infer<typeof invoiceOptionsSchema>;

export type ApprovalListParams = {
  page: number;
  pageSize: number;
  sort: string;
  direction: "asc" | "desc";
  search: string;
};

export type CandidateFilter = { accountId: string; projectId?: string; dateFrom?: string; dateTo?: string };

export const approvalKeys = {
  lists: ["project-approvals"] as const,
  list: (params: ApprovalListParams) => ["project-approvals", params] as const,
  candidates: ["approval-candidates"] as const,
  candidatesOf: (filter: CandidateFilter) =>
    [
      "approval-candidates",
      filter.accountId,
      filter.projectId ?? "",
      filter.dateFrom ?? "",
      filter.dateTo ?? "",
    ] as const,
  draft: (accountId: string) => ["approval-draft", accountId] as const,
  detail: (approvalId: string) => ["project-approval", approvalId] as const,
  invoiceOptions: ["approval-invoice-options"] as const,
};

const base = "/api/v1/project-approvals";
const path = (approvalId: string) => `${base}/${encodeURIComponent(approvalId)}`;
export const approvalPdfPath = (approvalId: string) => `${path(approvalId)}/pdf`;
export const approvalSignaturePath = (approvalId: string) => `${path(approvalId)}/signature`;

const queryText = (values: Record<string, string | number | undefined>) => {
  const search = new URLSearchParams();
  for (const [key, value] of Object.entries(values))
    if (value !== undefined && value !== "") search.set(key, String(value));
  return search.toString();
};

export const approvalsQuery = (params: ApprovalListParams) =>
  queryOptions({
    queryKey: approvalKeys.list(params),
    queryFn: () => getJson(`${base}?${queryText(params)}`, listSchema),
  });

export const approvalCandidatesQuery = (filter: CandidateFilter) =>
  queryOptions({
    queryKey: approvalKeys.candidatesOf(filter),
    queryFn: async () =>
      (await getJson(`${base}/candidates?${queryText(filter)}`, z.object({ rows: z.array(candidateSchema) })))
        .rows,
  });

export const approvalDraftQuery = (accountId: string) =>
  queryOptions({
    queryKey: approvalKeys.draft(accountId),
    queryFn: () => getJson(`${base}/draft?${queryText({ accountId })}`, draftSchema),
  });

export const approvalQuery = (approvalId: string) =>
  queryOptions({
    queryKey: approvalKeys.detail(approvalId),
    queryFn: () => getJson(path(approvalId), detailSchema),
  });

export const approvalInvoiceOptionsQuery = () =>
  queryOptions({
    queryKey: approvalKeys.invoiceOptions,
    queryFn: () => getJson(`${base}/invoice-options`, invoiceOptionsSchema),
  });

export function useDeleteApproval() {
  return useInvalidatingMutation({
    mutationFn: async (approvalId: string) => {
      const response = await apiFetch(path(approvalId), { method: "DELETE" });
      if (!response.ok) throw await readApiError(response, "Could not delete the approval.");
    },
    invalidates: () => [approvalKeys.lists, approvalKeys.candidates],
  });
}

export type ApprovalRequest = {
  accountId: string;
  projectId: string | null;
  timesheetIds: string[];
  sendTo: string;
  cc: string | null;
  topic: string;
  message: string;
  sendEmail: boolean;
};

/** What a create attempt came to: the new approval, its field errors, a conflict, or a failure. */
export type ApprovalCreateOutcome =
  | { kind: "created"; id: string; emailError: string | null }
  | { kind: "invalid"; errors: Record<string, string> }
  | { kind: "conflict"; message: string }
  | { kind: "failed"; message: string };

export async function createApproval(request: ApprovalRequest): Promise<ApprovalCreateOutcome> {
  const response = await sendJson("POST", base, request);
  const body: unknown = await response.json().catch(() => null);
  if (response.ok) {
    const answer = parseAnswer(z.object({ id, emailError: text }), body, response.status);
    return { kind: "created", id: answer.id, emailError: answer.emailError };
  }
  const message = toApiError(response, body).message;
  if (response.status === 422) {
    const errors: Record<string, string> = {};
    const sent = (body as { errors?: unknown } | null)?.errors;
    if (sent !== null && typeof sent === "object")
      for (const [field, value] of Object.entries(sent as Record<string, unknown>)) {
        const first = Array.isArray(value) ? value[0] : value;
        if (typeof first === "string") errors[field] = first;
      }
    return { kind: "invalid", errors };
  }
  if (response.status === 409) return { kind: "conflict", message };
  return { kind: "failed", message };
}

/** A POST to one of the approval's actions; a failure is read from its JSON body, or an empty one. */
export async function postApprovalAction<S extends z.ZodType>(
  approvalId: string,
  action: string,
  body: unknown,
  schema: S,
): Promise<z.output<S>> {
  const response = await sendJson("POST", `${path(approvalId)}/${action}`, body);
  const answer: unknown = await response.json().catch(() => null);
  if (!response.ok) throw toApiError(response, answer);
  return parseAnswer(schema, answer ?? {}, response.status);
}
