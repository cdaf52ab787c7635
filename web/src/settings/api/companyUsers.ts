import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { writeWithFieldErrors } from "../../foundation/api/fieldErrors";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { permissionGrantSchema } from "../permissions/permissionGrant";

const text = z.string().nullish();
const numberOrText = z.union([z.string(), z.number()]).nullish();

const companyUserSchema = z.object({
  id: z.union([z.number(), z.string()]),
  firstName: text,
  middleName: text,
  lastName: text,
  email: text,
  username: text,
  role: text,
  isActive: z.boolean().nullish(),
  isOwnerRegistrar: z.boolean().nullish(),
  hourlyRateCost: numberOrText,
  hourlyRateProfit: numberOrText,
  weeklyCapacity: numberOrText,
  department: text,
  gender: text,
  phoneHome: text,
  phoneMobile: text,
  phoneOffice: text,
  description: text,
  roles: permissionGrantSchema.nullish().catch(null),
});

/** A person who works in the company's books. */
export type CompanyUser = z.infer<typeof companyUserSchema>;

const invitationSchema = z.object({
  id: z.union([z.number(), z.string()]),
  email: z.string(),
  status: z.string(),
  createdOn: text,
});

export type CompanyInvitation = z.infer<typeof invitationSchema>;

export const companyUserKeys = {
  all: ["company-users"] as const,
  detail: (id: string) => ["company-users", id] as const,
};

export const invitationKeys = { all: ["company-access", "invitations"] as const };

export const companyUsersQuery = () =>
  queryOptions({
    queryKey: companyUserKeys.all,
    queryFn: async () =>
      (await getJson("/api/v1/company-users", z.object({ users: z.array(companyUserSchema) }))).users,
  });

export const companyUserQuery = (id: string) =>
  queryOptions({
    queryKey: companyUserKeys.detail(id),
    queryFn: async () =>
      (
        await getJson(
          `/api/v1/company-users/${encodeURIComponent(id)}`,
          z.object({ user: companyUserSchema }),
        )
      ).user,
  });

export const companyInvitationsQuery = () =>
  queryOptions({
    queryKey: invitationKeys.all,
    queryFn: async () =>
      (
        await getJson(
          "/api/v1/company-access/invitations",
          z.object({ invitations: z.array(invitationSchema) }),
        )
      ).invitations,
    refetchOnWindowFocus: true,
  });

const userPath = (id: string | number) => `/api/v1/company-users/${encodeURIComponent(String(id))}`;
const anyAnswer = z.unknown();

/** A write whose 422 answer carries errors by field. */
const write = (method: string, path: string) => (body: unknown) =>
  writeWithFieldErrors(method, path, body, anyAnswer);

export function useCreateCompanyUser() {
  return useInvalidatingMutation({
    mutationFn: write("POST", "/api/v1/company-users"),
    invalidates: () => [companyUserKeys.all],
  });
}

export function useChangeCompanyUser(id: string) {
  return useInvalidatingMutation({
    mutationFn: write("PUT", userPath(id)),
    invalidates: () => [companyUserKeys.all],
  });
}

export function useChangeUserPassword(id: string) {
  return useInvalidatingMutation({
    mutationFn: write("PUT", `${userPath(id)}/change-password`),
    invalidates: () => [],
  });
}

export function useChangeUsername(id: string) {
  return useInvalidatingMutation({
    mutationFn: write("PUT", `${userPath(id)}/change-username`),
    invalidates: () => [companyUserKeys.all],
  });
}

export type UserAction = "disable" | "enable" | "delete";

/** Disables, enables or deletes a user; the list loads again afterwards. */
export function useCompanyUserAction() {
  return useInvalidatingMutation({
    mutationFn: async ({ id, action }: { id: string | number; action: UserAction }) => {
      const response =
        action === "delete"
          ? await sendJson("DELETE", userPath(id))
          : await sendJson("POST", `${userPath(id)}/${action}`);
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [companyUserKeys.all],
  });
}

export function useSendInvitation() {
  return useInvalidatingMutation({
    mutationFn: write("POST", "/api/v1/company-access/invitations"),
    invalidates: () => [invitationKeys.all],
  });
}

export function useRevokeInvitation() {
  return useInvalidatingMutation({
    mutationFn: async (id: string | number) => {
      const response = await sendJson(
        "POST",
        `/api/v1/company-access/invitations/${encodeURIComponent(String(id))}/revoke`,
      );
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [invitationKeys.all],
  });
}
