import { queryOptions, useQueryClient } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson, parseAnswer, sendJson } from "../../foundation/api/json";
import { useGuardedMutation } from "../../foundation/actions/useGuardedMutation";

const choice = z.object({ value: z.string(), label: z.string(), preferred: z.boolean().optional() });

const companyInformationSchema = z.object({
  values: z.record(z.string(), z.unknown()),
  options: z
    .object({ countries: z.array(choice).catch([]), industry: z.array(choice).catch([]) })
    .catch({ countries: [], industry: [] }),
  accountNumber: z.string().nullish(),
  companyLogoUrl: z.string().nullish(),
});

export type CompanyInformation = z.infer<typeof companyInformationSchema>;

export const companyInformationKey = ["company-information"] as const;

export const companyInformationQuery = () =>
  queryOptions({
    queryKey: companyInformationKey,
    queryFn: () => getJson("/api/v1/company-information", companyInformationSchema),
  });

/** Saves the record; afterwards the loaded information is fresh. */
export function useSaveCompanyInformation() {
  const queryClient = useQueryClient();
  return useGuardedMutation({
    mutationFn: async (values: Record<string, unknown>) => {
      const response = await sendJson("PUT", "/api/v1/company-information", values);
      if (!response.ok) throw await readApiError(response);
    },
    onSuccess: () => queryClient.invalidateQueries({ queryKey: companyInformationKey }),
  });
}

/** Uploads a logo; answers where it is shown. */
export function useUploadCompanyLogo() {
  const queryClient = useQueryClient();
  return useGuardedMutation({
    mutationFn: async (file: File) => {
      const form = new FormData();
      form.append("file", file);
      const response = await apiFetch("/api/v1/company-logo-upload", { method: "POST", body: form });
      if (!response.ok) throw await readApiError(response);
      return parseAnswer(z.object({ url: z.string() }), await response.json(), response.status).url;
    },
    onSuccess: () => queryClient.invalidateQueries({ queryKey: companyInformationKey }),
  });
}
