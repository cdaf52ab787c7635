import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { fieldErrorsOf } from "../../foundation/api/fieldErrors";
import { toApiError } from "../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { translate } from "../../foundation/i18n/i18n";

const text = z.string().nullish();

const subCompanySchema = z.object({
  id: z.union([z.number(), z.string()]),
  name: text,
  accountNumber: z.union([z.string(), z.number()]).nullish(),
  phoneOffice: text,
  email: text,
});

export type SubCompany = z.infer<typeof subCompanySchema>;

const choice = z.object({ value: z.string(), label: z.string(), preferred: z.boolean().nullish() });

const optionsSchema = z.object({
  defaultCountry: text,
  countryOptions: z.array(choice).catch([]),
  stateOptions: z.array(choice).catch([]),
});

export type SubCompanyOptions = z.infer<typeof optionsSchema>;

export const subCompanyKeys = {
  all: ["company-administrations"] as const,
  options: ["company-administration-options"] as const,
};

export const subCompaniesQuery = () =>
  queryOptions({
    queryKey: subCompanyKeys.all,
    queryFn: async () =>
      (await getJson("/api/v1/company-administrations", z.object({ companies: z.array(subCompanySchema) })))
        .companies,
  });

export const subCompanyOptionsQuery = () =>
  queryOptions({
    queryKey: subCompanyKeys.options,
    queryFn: () => getJson("/api/v1/company-administrations/options", optionsSchema),
  });

/** A refused creation: the errors by field, or else the message for the alert. */
export class SubCompanyRefusal extends Error {
  override readonly name = "SubCompanyRefusal";
  constructor(
    message: string,
    readonly fieldErrors: Record<string, string>,
  ) {
    super(message);
  }
}

/** Creates the sub-company; a failed status or an answer carrying `errors` is a refusal. */
export function useCreateSubCompany() {
  return useInvalidatingMutation({
    mutationFn: async (body: Record<string, unknown>) => {
      const response = await sendJson("POST", "/api/v1/company-administrations", body);
      const answer: unknown = await response.json().catch(() => null);
      const fieldErrors = fieldErrorsOf(answer);
      if (response.ok && Object.keys(fieldErrors).length === 0) return;
      const fallback = translate(
        "label.could_not_create_administration",
        "Could not create the administration.",
      );
      const message = response.ok ? fallback : toApiError(response, answer, fallback).message;
      throw new SubCompanyRefusal(message, fieldErrors);
    },
    invalidates: () => [subCompanyKeys.all],
  });
}
