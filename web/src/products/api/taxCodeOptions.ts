import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson } from "../../foundation/api/json";

const taxCodeOptionSchema = z.object({
  id: z.union([z.string(), z.number()]),
  taxCode: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  description: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  percentage: z.union([z.number(), z.string()]).nullish(),
  taxCountryCodePercentage: z.union([z.number(), z.string()]).nullish(),
});

export type TaxCodeOption = {
  id: string | number;
  taxCode: string;
  description: string;
  percentage: number | string | null;
};

/** The company's tax codes for product lines, read through the reference cache. */
export const taxCodeOptionsQuery = () =>
  queryOptions({
    queryKey: ["vat-codes-options"] as const,
    queryFn: async (): Promise<TaxCodeOption[]> =>
      (
        await getJson("/api/v1/tax-codes?pageSize=200", z.object({ rows: z.array(taxCodeOptionSchema) }))
      ).rows.map((code) => ({
        id: code.id,
        taxCode: code.taxCode,
        description: code.description,
        percentage: code.percentage ?? code.taxCountryCodePercentage ?? null,
      })),
    staleTime: 300_000,
  });

/** A tax code as a select shows it: code and description joined by " — ", else the id. */
export function taxCodeLabel(code: TaxCodeOption): string {
  const parts = [code.taxCode, code.description].filter((part) => part !== "");
  return parts.length > 0 ? parts.join(" — ") : String(code.id);
}
