import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { writeWithFieldErrors } from "../../foundation/api/fieldErrors";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../foundation/api/json";
import { permissionGrantSchema, type PermissionGrant } from "../permissions/permissionGrant";

const ownerId = z.union([z.number(), z.string()]);
const text = z.string().nullish();

const requestSchema = z.object({ providerOwnerId: ownerId, practiceName: text, createdOn: text });
const practiceSchema = z.object({
  providerOwnerId: ownerId,
  practiceName: text,
  staff: z.array(z.object({ userId: ownerId, email: text })).catch([]),
  createdOn: text,
  roles: permissionGrantSchema.nullish().catch(null),
});
const sentInvitationSchema = requestSchema;

/** A firm that asked to keep the company's books. */
export type PracticeRequest = z.infer<typeof requestSchema>;
/** A firm that keeps the company's books, with its grant and assigned staff. */
export type PracticeWithAccess = z.infer<typeof practiceSchema>;
export type SentPracticeInvitation = z.infer<typeof sentInvitationSchema>;

/** Every key of the company's access starts here, so one invalidation reaches them all. */
export const companyAccessKeys = {
  all: ["company-access"] as const,
  joinCode: ["company-access", "join-code"] as const,
  requests: ["company-access", "practice-requests"] as const,
  practices: ["company-access", "practices"] as const,
  sentInvitations: ["company-access", "practice-invitations"] as const,
};

export const joinCodeQuery = () =>
  queryOptions({
    queryKey: companyAccessKeys.joinCode,
    queryFn: async () =>
      (await getJson("/api/v1/company-access/join-code", z.object({ code: z.string() }))).code,
  });

export const practiceRequestsQuery = () =>
  queryOptions({
    queryKey: companyAccessKeys.requests,
    queryFn: async () =>
      (
        await getJson(
          "/api/v1/company-access/practice-requests",
          z.object({ requests: z.array(requestSchema) }),
        )
      ).requests,
    refetchOnWindowFocus: true,
  });

export const practicesQuery = () =>
  queryOptions({
    queryKey: companyAccessKeys.practices,
    queryFn: async () =>
      (await getJson("/api/v1/company-access/practices", z.object({ practices: z.array(practiceSchema) })))
        .practices,
    refetchOnWindowFocus: true,
  });

export const sentPracticeInvitationsQuery = () =>
  queryOptions({
    queryKey: companyAccessKeys.sentInvitations,
    queryFn: async () =>
      (
        await getJson(
          "/api/v1/company-access/practices/invitations",
          z.object({ invitations: z.array(sentInvitationSchema) }),
        )
      ).invitations,
    refetchOnWindowFocus: true,
  });

/** A POST or PUT under the company's access; afterwards every access list loads again. */
export function useCompanyAccessWrite<T>(
  request: (variables: T) => { method: string; path: string; body?: unknown },
) {
  return useInvalidatingMutation({
    mutationFn: async (variables: T) => {
      const { method, path, body } = request(variables);
      const response = await sendJson(method, path, body);
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [companyAccessKeys.all],
  });
}

const firmPath = (id: string | number, action: string) =>
  `/api/v1/company-access/${action.replace("{id}", encodeURIComponent(String(id)))}`;

export const approveRequest = (id: string | number, roles: PermissionGrant) => ({
  method: "POST",
  path: firmPath(id, "practice-requests/{id}/approve"),
  body: { roles },
});
export const declineRequest = (id: string | number) => ({
  method: "POST",
  path: firmPath(id, "practice-requests/{id}/decline"),
});
export const withdrawFirmInvitation = (id: string | number) => ({
  method: "POST",
  path: firmPath(id, "practices/{id}/withdraw"),
});
export const changeFirmPermissions = (id: string | number, roles: PermissionGrant) => ({
  method: "PUT",
  path: firmPath(id, "practices/{id}/permissions"),
  body: { roles },
});
export const revokeFirm = (id: string | number) => ({
  method: "POST",
  path: firmPath(id, "practices/{id}/revoke"),
});

/** Invites a firm by its code; a 422 carries `errors.joinCode`. */
export function useInviteFirm() {
  return useInvalidatingMutation({
    mutationFn: (body: { joinCode: string; roles: PermissionGrant }) =>
      writeWithFieldErrors("POST", "/api/v1/company-access/practices/invite", body, z.unknown()),
    invalidates: () => [companyAccessKeys.all],
  });
}

/** A new join code; the old one stops working. */
export function useRotateJoinCode() {
  return useInvalidatingMutation({
    mutationFn: async () =>
      (
        await writeJson(
          "POST",
          "/api/v1/company-access/join-code/rotate",
          undefined,
          z.object({ code: z.string() }),
        )
      ).code,
    invalidates: () => [companyAccessKeys.all],
  });
}
