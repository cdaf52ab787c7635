import { queryOptions, useQuery } from "@tanstack/react-query";
import { z } from "zod";
import { getJson } from "../../foundation/api/json";

// The home dashboard's answer and the setup status of the getting-started checklist.

const anyRecord = z.record(z.string(), z.unknown());

export const homeDashboardSchema = anyRecord;
export type HomeDashboardData = z.infer<typeof homeDashboardSchema>;

export const setupStatusSchema = z.object({
  complete: z.boolean().catch(false),
  steps: z.record(z.string(), z.boolean()).catch({}),
});
export type SetupStatus = z.infer<typeof setupStatusSchema>;

export const dashboardKeys = {
  dashboard: ["dashboard"] as const,
  setupStatus: ["setup-status"] as const,
};

export const homeDashboardQuery = () =>
  queryOptions({
    queryKey: dashboardKeys.dashboard,
    queryFn: () => getJson("/api/v1/dashboard", homeDashboardSchema),
  });

export const setupStatusQuery = () =>
  queryOptions({
    queryKey: dashboardKeys.setupStatus,
    queryFn: () => getJson("/api/v1/setup-status", setupStatusSchema),
    staleTime: 60_000,
  });

export const useHomeDashboard = () => useQuery(homeDashboardQuery());
export const useSetupStatus = (enabled: boolean) => useQuery({ ...setupStatusQuery(), enabled });
