import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { writeWithFieldErrors } from "../../../foundation/api/fieldErrors";
import { getJson, sendJson, useInvalidatingMutation } from "../../../foundation/api/json";
import type { ReportSectionBody } from "../../model/reportSectionBody";

const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);

export const taxReportSectionSchema = z.object({
  id: z.union([z.number(), z.string()]),
  code: text,
  lineNumber: z.coerce.number().catch(0),
  description: text,
  headerText: text,
  isHeaderText: z.boolean().catch(false),
  showTaxAmount: z.boolean().catch(true),
  sumPerAccount: z.boolean().catch(false),
  disableDetailsLink: z.boolean().catch(false),
  isSystem: z.boolean().catch(false),
});
export type TaxReportSection = z.infer<typeof taxReportSectionSchema>;

const listSchema = z.object({ rows: z.array(taxReportSectionSchema) });
const recordSchema = z.object({ section: taxReportSectionSchema });

export const taxReportSectionKeys = {
  all: ["vat-report-sections"] as const,
  record: (sectionId: string) => ["vat-report-section", sectionId] as const,
};

const base = "/api/v1/tax-report-sections";
const at = (sectionId: string | number) => `${base}/${encodeURIComponent(String(sectionId))}`;

export const taxReportSectionsQuery = () =>
  queryOptions({ queryKey: taxReportSectionKeys.all, queryFn: () => getJson(base, listSchema) });

export const taxReportSectionQuery = (sectionId: string) =>
  queryOptions({
    queryKey: taxReportSectionKeys.record(sectionId),
    queryFn: () => getJson(at(sectionId), recordSchema),
  });

export function useSaveTaxReportSection(sectionId: string | null) {
  return useInvalidatingMutation({
    mutationFn: (body: ReportSectionBody) =>
      sectionId === null
        ? writeWithFieldErrors("POST", base, body, recordSchema)
        : writeWithFieldErrors("PUT", at(sectionId), body, recordSchema),
    invalidates: () => [
      taxReportSectionKeys.all,
      ...(sectionId === null ? [] : [taxReportSectionKeys.record(sectionId)]),
    ],
  });
}

export function useDeleteTaxReportSection() {
  return useInvalidatingMutation({
    mutationFn: async (sectionId: string | number) => {
      const response = await sendJson("DELETE", at(sectionId));
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [taxReportSectionKeys.all],
  });
}
