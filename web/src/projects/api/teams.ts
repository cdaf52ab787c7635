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
const loose = z.union([z.number(), z.string()]).nullish();
const flag = z
  .boolean()
  .nullish()
  .transform((value) => value ?? false);

const teamSchema = z.object({ id, name: z.string(), description: text, hourlyRate: loose, isDefault: flag });
export type ProjectTeam = z.infer<typeof teamSchema>;

const listSchema = z.object({
  rows: z.array(teamSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
});

const memberSchema = z.object({
  id,
  firstName: text,
  middleName: text,
  lastName: text,
  email: text,
  isBillable: flag,
  memberBudget: loose,
  memberDailyRate: loose,
  memberHourlyRate: loose,
  hourlyRateCost: loose,
  weeklyCapacity: loose,
  leaveDaysNext4Weeks: z.union([z.number(), z.string()]).nullable(),
});
export type TeamMember = z.infer<typeof memberSchema>;

const membersSchema = z.object({
  team: z.object({ name: z.string() }),
  members: z.array(memberSchema),
  availableContacts: z.array(z.object({ id, name: z.string() })),
});

const syncSchema = z.object({
  data: z.object({ members: z.array(z.object({ id, memberHourlyRate: loose, memberBudget: loose })) }),
});
export type SyncedTariff = z.infer<typeof syncSchema>["data"]["members"][number];

export type TeamBody = { name: string; description: string; hourlyRate: string | null; isDefault: boolean };
export type MemberBilling = {
  isBillable: boolean;
  memberBudget: string | null;
  memberDailyRate: string | null;
  memberHourlyRate: string | null;
};

export type TeamListParams = {
  page: number;
  pageSize: number;
  sort: string;
  direction: "asc" | "desc";
  search: string;
};

export const teamKeys = {
  lists: ["project-teams"] as const,
  list: (params: TeamListParams) => ["project-teams", params] as const,
  detail: (teamId: string) => ["project-team", teamId] as const,
  members: (teamId: string) => ["team-members", teamId] as const,
};

const base = "/api/v1/project-teams";
const path = (teamId: string) => `${base}/${encodeURIComponent(teamId)}`;

export const teamsQuery = (params: TeamListParams) => {
  const search = new URLSearchParams();
  for (const [key, value] of Object.entries(params)) if (value !== "") search.set(key, String(value));
  return queryOptions({
    queryKey: teamKeys.list(params),
    queryFn: () => getJson(`${base}?${search.toString()}`, listSchema),
  });
};

export const teamQuery = (teamId: string) =>
  queryOptions({
    queryKey: teamKeys.detail(teamId),
    queryFn: async () => (await getJson(path(teamId), z.object({ team: teamSchema }))).team,
  });

export const teamMembersQuery = (teamId: string) =>
  queryOptions({
    queryKey: teamKeys.members(teamId),
    queryFn: () => getJson(`${path(teamId)}/members`, membersSchema),
  });

export const teamExportPath = `${base}/export`;
export const teamMembersExportPath = (teamId: string) => `${path(teamId)}/members/export`;

async function expectOk(response: Response, fallback?: string): Promise<void> {
  if (!response.ok) throw await readApiError(response, fallback);
}

export function useSaveTeam(teamId?: string) {
  return useInvalidatingMutation({
    mutationFn: async (body: TeamBody) =>
      expectOk(
        teamId === undefined ? await sendJson("POST", base, body) : await sendJson("PUT", path(teamId), body),
      ),
    invalidates: () => [teamKeys.lists, ...(teamId === undefined ? [] : [teamKeys.detail(teamId)])],
  });
}

export function useDeleteTeam() {
  return useInvalidatingMutation({
    mutationFn: async (teamId: string) =>
      expectOk(await apiFetch(path(teamId), { method: "DELETE" }), "Could not delete the team."),
    invalidates: () => [teamKeys.lists],
  });
}

export function useAddMember(teamId: string) {
  return useInvalidatingMutation({
    mutationFn: async (memberId: string) =>
      expectOk(await sendJson("POST", `${path(teamId)}/members`, { memberId })),
    invalidates: () => [teamKeys.members(teamId)],
  });
}

export function useAddMembers(teamId: string) {
  return useInvalidatingMutation({
    mutationFn: async (memberIds: string[]) =>
      expectOk(await sendJson("POST", `${path(teamId)}/members/bulk`, { memberIds })),
    invalidates: () => [teamKeys.members(teamId)],
  });
}

export function useSaveMemberBilling(teamId: string) {
  return useInvalidatingMutation({
    mutationFn: async ({ lineId, billing }: { lineId: string; billing: MemberBilling }) =>
      expectOk(
        await sendJson("PUT", `${path(teamId)}/members/${encodeURIComponent(lineId)}`, billing),
        "Could not update the member.",
      ),
    invalidates: () => [teamKeys.members(teamId)],
  });
}

export function useRemoveMember(teamId: string) {
  return useInvalidatingMutation({
    mutationFn: async (lineId: string) =>
      expectOk(
        await apiFetch(`${path(teamId)}/members/${encodeURIComponent(lineId)}`, { method: "DELETE" }),
        "Could not remove the member.",
      ),
    invalidates: () => [teamKeys.members(teamId)],
  });
}

export type TariffSyncRequest = { memberIds: string[]; accountId: string | null; projectId: string | null };

/** Asks the service for the members' tariffs; a failure is read from its JSON body. */
export async function syncTariffs(request: TariffSyncRequest): Promise<SyncedTariff[]> {
  const response = await sendJson("POST", "/api/v1/project-tariff/team-sync", request);
  const body: unknown = await response.json().catch(() => null);
  if (!response.ok) throw toApiError(response, body);
  return parseAnswer(syncSchema, body, response.status).data.members;
}
