import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { writeWithFieldErrors } from "../../foundation/api/fieldErrors";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";

const id = z.union([z.number(), z.string()]);
const text = z.string().nullish();

const practiceSchema = z.object({
  clients: z
    .array(
      z.object({
        clientOwnerId: id,
        name: text,
        status: text,
        staffUserIds: z.array(id).catch([]),
      }),
    )
    .catch([]),
  invitations: z.array(z.object({ clientOwnerId: id, name: text, createdOn: text })).catch([]),
  members: z.array(z.object({ userId: id, email: text })).catch([]),
});

/** A firm's side: its client companies, the companies inviting it and its own people. */
export type Practice = z.infer<typeof practiceSchema>;
export type PracticeClient = Practice["clients"][number];
export type PracticeMember = Practice["members"][number];

export const practiceKeys = { all: ["practice"] as const };

export const practiceQuery = () =>
  queryOptions({
    queryKey: practiceKeys.all,
    queryFn: () => getJson("/api/v1/practice", practiceSchema),
    refetchOnWindowFocus: true,
  });

const clientPath = (clientId: string | number, rest = "") =>
  `/api/v1/practice/clients/${encodeURIComponent(String(clientId))}${rest}`;

export const acceptClientInvitation = (clientId: string | number) => ({
  method: "POST",
  path: `/api/v1/practice/invitations/${encodeURIComponent(String(clientId))}/accept`,
});
export const declineClientInvitation = (clientId: string | number) => ({
  method: "POST",
  path: `/api/v1/practice/invitations/${encodeURIComponent(String(clientId))}/decline`,
});
export const withdrawClientRequest = (clientId: string | number) => ({
  method: "POST",
  path: clientPath(clientId, "/withdraw"),
});
export const giveUpClient = (clientId: string | number) => ({ method: "DELETE", path: clientPath(clientId) });
export const assignStaff = (clientId: string | number, userId: string | number, assigned: boolean) => ({
  method: assigned ? "PUT" : "DELETE",
  path: clientPath(clientId, `/staff/${encodeURIComponent(String(userId))}`),
});

/** A change on the firm's side; afterwards the practice loads again. */
export function usePracticeWrite<T>(request: (variables: T) => { method: string; path: string }) {
  return useInvalidatingMutation({
    mutationFn: async (variables: T) => {
      const { method, path } = request(variables);
      const response = await sendJson(method, path);
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [practiceKeys.all],
  });
}

/** Asks a company to become a client; a 422 carries `errors.joinCode` or `errors.clientOwnerId`. */
export function useAddClient() {
  return useInvalidatingMutation({
    mutationFn: (joinCode: string) =>
      writeWithFieldErrors("POST", "/api/v1/practice/clients", { joinCode }, z.unknown()),
    invalidates: () => [practiceKeys.all],
  });
}

/** Asks the service to let the signed-in user into the client's books. */
export async function requestClientSwitch(clientId: string | number): Promise<void> {
  const response = await sendJson("POST", `/api/v1/companies/${encodeURIComponent(String(clientId))}/switch`);
  if (!response.ok) throw await readApiError(response);
}
