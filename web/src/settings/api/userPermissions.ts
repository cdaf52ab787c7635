import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson } from "../../foundation/api/json";

const userPermissionsAnswer = z.object({
  roles: z.record(z.string(), z.record(z.string(), z.boolean())),
});

export type UserPermissions = z.infer<typeof userPermissionsAnswer>;

export const userPermissionsKeys = { all: ["user-permissions"] as const };

/** The signed-in user's own effective permissions. */
export const userPermissionsQuery = () =>
  queryOptions({
    queryKey: userPermissionsKeys.all,
    queryFn: () => getJson("/api/v1/user-permissions", userPermissionsAnswer),
  });
