import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { getJson, sendJson } from "../../foundation/api/json";

export const regimePreviewSchema = z.object({
  noChange: z.boolean().catch(false),
  currentRegime: z.string(),
  targetRegime: z.string(),
  alreadySeeded: z.boolean().catch(false),
  newCodesToAdd: z.coerce.number().catch(0),
  currentCodeCount: z.coerce.number().catch(0),
});

export const fetchRegimePreview = (country: string) =>
  getJson(`/api/v1/company/tax-regime/preview?country=${encodeURIComponent(country)}`, regimePreviewSchema);

/** The outcome of a write whose answer names its failure in `error`. */
export type WriteOutcome = { ok: true; body: Record<string, unknown> } | { ok: false; error: string | null };

/** Posts and reads the answer; a failure, or an answer carrying `error`, is not a success. */
export async function postForOutcome(path: string, body: unknown): Promise<WriteOutcome> {
  const response = await sendJson("POST", path, body);
  const answer: unknown = await response
    .clone()
    .json()
    .catch(() => null);
  const fields = answer !== null && typeof answer === "object" ? (answer as Record<string, unknown>) : {};
  const error = typeof fields.error === "string" && fields.error !== "" ? fields.error : null;
  if (response.ok && error === null) return { ok: true, body: fields };
  if (error !== null) return { ok: false, error };
  return { ok: false, error: response.ok ? null : (await readApiError(response)).message || null };
}

export const switchRegime = (country: string) =>
  postForOutcome("/api/v1/company/tax-regime/switch", { country, confirm: true });

export type CodeKind = "reset_registration" | "delete_company";

export async function sendVerificationCode(dataType: CodeKind): Promise<void> {
  const response = await sendJson("POST", "/api/v1/send-verification-code", { dataType });
  if (!response.ok) throw await readApiError(response);
}

export const lifecycleKeys = {
  resetInfo: ["reset-registration-info"] as const,
  resetPlan: ["account-reset-plan"] as const,
  deleteInfo: ["company-delete-info"] as const,
};

const resetInfoSchema = z.object({
  tokenStartTime: z.number().nullish(),
  tokenEndTime: z.number().nullish(),
});

const resetPlanSchema = z.object({
  totalRows: z.coerce.number().catch(0),
  tables: z.array(z.object({ table: z.string(), rows: z.coerce.number() })).catch([]),
});

const deleteInfoSchema = z.object({
  hasPendingToken: z.boolean().catch(false),
  tokenEndAt: z.string().nullish(),
});

export const resetInfoQuery = () =>
  queryOptions({
    queryKey: lifecycleKeys.resetInfo,
    queryFn: () => getJson("/api/v1/reset-registration-info", resetInfoSchema),
  });

export const resetPlanQuery = () =>
  queryOptions({
    queryKey: lifecycleKeys.resetPlan,
    queryFn: () => getJson("/api/v1/account-reset/plan", resetPlanSchema),
  });

export const deleteInfoQuery = () =>
  queryOptions({
    queryKey: lifecycleKeys.deleteInfo,
    queryFn: () => getJson("/api/v1/company-delete-info", deleteInfoSchema),
  });
