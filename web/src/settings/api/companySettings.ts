import { queryOptions, useQueryClient } from "@tanstack/react-query";
import { z } from "zod";
import { getJson, writeJson } from "../../foundation/api/json";
import { companyNavSettingsQueryKey } from "../../foundation/frame/useCompanyNavSettings";
import { refreshTaxTerm } from "../../foundation/format/taxTerm";
import { resetMeCache, sessionKeys } from "../../foundation/session/currentUser";
import { useGuardedMutation } from "../../foundation/actions/useGuardedMutation";

const choiceSchema = z.object({ value: z.coerce.string(), label: z.string() });

export const companySettingsSchema = z.object({
  values: z.record(z.string(), z.unknown()),
  options: z.record(z.string(), z.array(choiceSchema)).catch({}),
  countryCode: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  baseCurrencyLocked: z.boolean().catch(false),
  securityTabEnabled: z.boolean().catch(false),
  isAdminUser: z.boolean().catch(false),
});

/** The company's behaviour settings with the choices of every select. */
export type CompanySettings = z.infer<typeof companySettingsSchema>;
export type SettingsValues = CompanySettings["values"];
export type SettingsChoice = z.infer<typeof choiceSchema>;

export const companySettingsKey = ["company-settings"] as const;

export const companySettingsQuery = () =>
  queryOptions({
    queryKey: companySettingsKey,
    queryFn: () => getJson("/api/v1/company-settings", companySettingsSchema),
  });

/** Loads the settings again and drops the kept user, so that menus, tax word and regime follow. */
export async function refreshAfterCompanyChange(
  queryClient: ReturnType<typeof useQueryClient>,
): Promise<void> {
  resetMeCache();
  refreshTaxTerm();
  await Promise.all([
    queryClient.invalidateQueries({ queryKey: companySettingsKey }),
    queryClient.invalidateQueries({ queryKey: companyNavSettingsQueryKey }),
    queryClient.invalidateQueries({ queryKey: sessionKeys.me() }),
  ]);
}

/** Saves the whole record; afterwards the settings, the kept user and the menu's settings are fresh. */
export function useSaveCompanySettings() {
  const queryClient = useQueryClient();
  return useGuardedMutation({
    mutationFn: (values: SettingsValues) =>
      writeJson("PUT", "/api/v1/company-settings", values, companySettingsSchema),
    onSuccess: () => refreshAfterCompanyChange(queryClient),
  });
}
