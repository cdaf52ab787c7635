import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { writeWithFieldErrors } from "../../foundation/api/fieldErrors";
import { getJson, useInvalidatingMutation, writeJson } from "../../foundation/api/json";
import { recordsOf } from "../../foundation/api/recordKeys";
import { forecastKeys } from "./keys";

const id = z.union([z.number(), z.string()]).transform(String);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);

const leadSchema = z.object({
  id,
  firstName: text,
  lastName: text,
  company: text,
  email: text,
  phone: text,
  displayName: z.string().catch(""),
  source: text,
  score: z.number().catch(0),
  scorePinned: z.boolean().catch(false),
  scoreReasons: z
    .array(
      z.object({
        rule: z.string(),
        points: z.number(),
        detail: z.coerce
          .string()
          .nullish()
          .transform((value) => value ?? null),
      }),
    )
    .catch([]),
  status: z.string(),
  convertedAccountId: id.nullish().transform((value) => value ?? null),
  canConvert: z.boolean().catch(false),
  notes: text,
});
export type Lead = z.infer<typeof leadSchema>;

const leadListSchema = z.object({
  leads: z.array(leadSchema),
  counts: z.record(z.string(), z.number()).catch({}),
});

const optionList = z.array(z.object({ value: z.coerce.string(), label: z.string() })).catch([]);
const formOptionsSchema = z.object({ leadSources: optionList }).catch({ leadSources: [] });
const tokenSchema = z.object({ url: z.string() });
const convertedSchema = z.object({
  adoptedExistingAccount: z.boolean().catch(false),
  accountName: z.string().catch(""),
});
const anyAnswer = z.unknown();

export const leadKeys = {
  all: recordsOf("leads"),
  list: (filter: string) => [...recordsOf("leads"), "list", filter] as const,
  leadSources: ["contact-form-options", "leads"] as const,
  webLeadToken: ["crm-web-lead-token"] as const,
};

export const leadsQuery = (filter: string) =>
  queryOptions({
    queryKey: leadKeys.list(filter),
    queryFn: () =>
      getJson(
        `/api/v1/crm/leads${filter === "" ? "" : `?status=${encodeURIComponent(filter)}`}`,
        leadListSchema,
      ),
  });

/** The lead sources; a failed answer counts as none. */
export const leadSourcesQuery = () =>
  queryOptions({
    queryKey: leadKeys.leadSources,
    queryFn: () =>
      getJson("/api/v1/contacts/form-options", formOptionsSchema)
        .then((answer) => answer.leadSources)
        .catch(() => []),
  });

export const webLeadTokenQuery = () =>
  queryOptions({
    queryKey: leadKeys.webLeadToken,
    queryFn: () => getJson("/api/v1/crm/web-lead-token", tokenSchema),
  });

const changed = () => [leadKeys.all, forecastKeys.all];

export function useSaveLead() {
  return useInvalidatingMutation({
    mutationFn: ({ id: leadId, body }: { id: string | null; body: Record<string, unknown> }) =>
      leadId === null
        ? writeWithFieldErrors("POST", "/api/v1/crm/leads", body, anyAnswer)
        : writeWithFieldErrors("PUT", `/api/v1/crm/leads/${encodeURIComponent(leadId)}`, body, anyAnswer),
    invalidates: changed,
  });
}

export function useChangeLeadStatus() {
  return useInvalidatingMutation({
    mutationFn: ({ id: leadId, status }: { id: string; status: string }) =>
      writeJson("PUT", `/api/v1/crm/leads/${encodeURIComponent(leadId)}`, { status }, anyAnswer),
    invalidates: changed,
  });
}

export function useDeleteLead() {
  return useInvalidatingMutation({
    mutationFn: (leadId: string) =>
      writeJson("DELETE", `/api/v1/crm/leads/${encodeURIComponent(leadId)}`, undefined, anyAnswer),
    invalidates: changed,
  });
}

export type ConvertBody = { opportunityName: string; opportunityAmount: string; pipelineId: string | null };

export function useConvertLead() {
  return useInvalidatingMutation({
    mutationFn: ({ id: leadId, body }: { id: string; body: ConvertBody }) =>
      writeWithFieldErrors(
        "POST",
        `/api/v1/crm/leads/${encodeURIComponent(leadId)}/convert`,
        body,
        convertedSchema,
      ),
    // A conversion makes an account with its contact, unless the lead's e-mail already has one.
    invalidates: () => [...changed(), ["crm-opportunities"], recordsOf("accounts"), recordsOf("contacts")],
  });
}
