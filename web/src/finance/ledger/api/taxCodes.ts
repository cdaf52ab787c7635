import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { writeWithFieldErrors } from "../../../foundation/api/fieldErrors";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../../foundation/api/json";
import type { TaxCodeValues } from "../../model/ledgerAccountBody";
import { optionSchema } from "./ledgerAccounts";

const id = z.union([z.number(), z.string()]);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const HOUR = 60 * 60 * 1000;

export const taxCodeSchema = z.object({
  id,
  taxCode: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  description: text,
  taxCountryCode: text,
  taxCodeType: text,
  taxTransactionType: text,
  isDefault: z.boolean().catch(false),
  isPreferred: z.boolean().catch(false),
  isBlocked: z.boolean().catch(false),
  createdOn: text,
  taxCountryCodePercentage: z.union([z.number(), z.string()]).nullish(),
});
export type TaxCode = z.infer<typeof taxCodeSchema>;

const choicesShape = {
  codeTypes: z.array(optionSchema).catch([]),
  transactionTypes: z.array(optionSchema).catch([]),
  countries: z.array(optionSchema).catch([]),
  companyCountry: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
};
export const taxCodeChoicesSchema = z.object(choicesShape);
export type TaxCodeChoices = z.infer<typeof taxCodeChoicesSchema>;

const listSchema = z.object({
  rows: z.array(taxCodeSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
});
const recordSchema = z.object({ taxCode: taxCodeSchema, ...choicesShape });

export const taxComponentSchema = z.object({
  id: z.number(),
  rate: z.coerce.number(),
  category: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  conditionLabel: text,
  era: z.string(),
  dateStart: text,
  dateEnd: text,
});
export type TaxComponent = z.infer<typeof taxComponentSchema>;
const componentsSchema = z.object({
  components: z.array(taxComponentSchema),
  simple: z.boolean().catch(true),
});

export const legalTextSchema = z.object({
  id: z
    .union([z.number(), z.string()])
    .nullish()
    .transform((value) => value ?? ""),
  isDefault: z.boolean().catch(false),
  languageCode: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  legalText: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
});
export type LegalText = z.infer<typeof legalTextSchema>;
const legalTextsSchema = z.object({
  legalTexts: z.array(legalTextSchema),
  languages: z.array(optionSchema).catch([]),
});

export const reportSectionLinkSchema = z.object({
  id: z
    .union([z.number(), z.string()])
    .nullish()
    .transform((value) => value ?? ""),
  taxReportSectionId: z.coerce.string(),
});
export type ReportSectionLink = z.infer<typeof reportSectionLinkSchema>;
const reportSectionsSchema = z.object({
  reportSections: z.array(reportSectionLinkSchema),
  sections: z.array(optionSchema).catch([]),
});

export const taxCodeKeys = {
  all: ["vat-codes"] as const,
  list: (query: string) => ["vat-codes", query] as const,
  record: (codeId: string) => ["vat-code", codeId] as const,
  choices: ["vat-code-form-options"] as const,
  components: (codeId: string) => ["tax-components", codeId] as const,
  legalTexts: (codeId: string) => ["vat-legal-texts", codeId] as const,
  reportSections: (codeId: string) => ["vat-report-sections", codeId] as const,
  states: (country: string) => ["country-states", country] as const,
};

const base = "/api/v1/tax-codes";
const at = (codeId: string, rest = "") => `${base}/${encodeURIComponent(codeId)}${rest}`;

export const taxCodesQuery = (query: string) =>
  queryOptions({ queryKey: taxCodeKeys.list(query), queryFn: () => getJson(`${base}?${query}`, listSchema) });

export const taxCodeQuery = (codeId: string) =>
  queryOptions({ queryKey: taxCodeKeys.record(codeId), queryFn: () => getJson(at(codeId), recordSchema) });

export const taxCodeChoicesQuery = () =>
  queryOptions({
    queryKey: taxCodeKeys.choices,
    queryFn: () => getJson(`${base}/form-options`, taxCodeChoicesSchema),
    staleTime: HOUR,
  });

export const taxComponentsQuery = (codeId: string) =>
  queryOptions({
    queryKey: taxCodeKeys.components(codeId),
    queryFn: () => getJson(at(codeId, "/components"), componentsSchema),
  });

export const legalTextsQuery = (codeId: string) =>
  queryOptions({
    queryKey: taxCodeKeys.legalTexts(codeId),
    queryFn: () => getJson(at(codeId, "/legal-texts"), legalTextsSchema),
  });

export const reportSectionsQuery = (codeId: string) =>
  queryOptions({
    queryKey: taxCodeKeys.reportSections(codeId),
    queryFn: () => getJson(at(codeId, "/report-sections"), reportSectionsSchema),
  });

export const countryStatesQuery = (country: string) =>
  queryOptions({
    queryKey: taxCodeKeys.states(country),
    queryFn: () =>
      getJson(
        `/api/v1/register/states?country=${encodeURIComponent(country)}`,
        z.object({ states: z.array(z.string()).catch([]) }),
      ),
    staleTime: HOUR,
  });

type TaxCodeBody = Omit<
  TaxCodeValues,
  "description" | "taxCountryCode" | "taxCodeType" | "taxTransactionType"
> & {
  description: string | null;
  taxCountryCode: string | null;
  taxCodeType: string | null;
  taxTransactionType: string | null;
};

export function useSaveTaxCode(codeId: string | null) {
  return useInvalidatingMutation({
    mutationFn: (body: TaxCodeBody) =>
      codeId === null
        ? writeWithFieldErrors("POST", base, body, taxCodeSchema)
        : writeWithFieldErrors("PUT", at(codeId), body, taxCodeSchema),
    invalidates: () => [taxCodeKeys.all, ...(codeId === null ? [] : [taxCodeKeys.record(codeId)])],
  });
}

export function useDeleteTaxCode() {
  return useInvalidatingMutation({
    mutationFn: async (codeId: string | number) => {
      const response = await sendJson("DELETE", at(String(codeId)));
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [taxCodeKeys.all],
  });
}

export function useSaveRates(codeId: string) {
  return useInvalidatingMutation({
    mutationFn: (components: Array<{ id: number; rate: number }>) =>
      writeJson("PUT", at(codeId, "/components"), { components }, componentsSchema),
    invalidates: () => [taxCodeKeys.components(codeId), taxCodeKeys.all],
  });
}

export function useScheduleRateChange(codeId: string) {
  return useInvalidatingMutation({
    mutationFn: (change: { effectiveDate: string; rates: Record<string, number> }) =>
      writeJson("POST", at(codeId, "/rate-change"), change, componentsSchema),
    invalidates: () => [taxCodeKeys.components(codeId), taxCodeKeys.all],
  });
}

export function useSaveLegalTexts(codeId: string) {
  return useInvalidatingMutation({
    mutationFn: (legalTexts: LegalText[]) =>
      writeJson("PUT", at(codeId, "/legal-texts"), { legalTexts }, legalTextsSchema),
    invalidates: () => [taxCodeKeys.legalTexts(codeId)],
  });
}

export function useSaveReportSections(codeId: string) {
  return useInvalidatingMutation({
    mutationFn: (reportSections: ReportSectionLink[]) =>
      writeJson("PUT", at(codeId, "/report-sections"), { reportSections }, reportSectionsSchema),
    invalidates: () => [taxCodeKeys.reportSections(codeId)],
  });
}

export function useAddState() {
  return useInvalidatingMutation({
    mutationFn: async (state: string) => {
      const response = await sendJson("POST", `${base}/add-state`, { state });
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [taxCodeKeys.all],
  });
}
