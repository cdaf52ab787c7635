import { useQueryClient, type QueryKey } from "@tanstack/react-query";
import { useGuardedMutation } from "../actions/useGuardedMutation";
import type { z } from "zod";
import { loadFacesForAnswer } from "../format/textFaces";
import { translate } from "../i18n/i18n";
import { ApiRequestError, readApiError } from "./apiError";
import { apiFetch } from "./apiFetch";

/** The answer read with its schema; an answer of another shape is an error with the answer's status. */
export function parseAnswer<S extends z.ZodType>(schema: S, body: unknown, status: number): z.output<S> {
  const parsed = schema.safeParse(body);
  if (parsed.success) return parsed.data;
  throw new ApiRequestError(
    translate("message.unreadable_answer", "The service answered in a way this page cannot read."),
    status,
  );
}

/**
 * An answer's JSON body, or undefined when it has none that can be read. The faces of the text
 * font its characters need start loading as it arrives, before the page draws it.
 */
async function readBody(response: Response): Promise<unknown> {
  const text = await response.text().catch(() => undefined);
  if (text === undefined) return undefined;
  loadFacesForAnswer(text);
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}

/** A signed-in GET read with `schema`; a failed answer throws the service's error. */
export async function getJson<S extends z.ZodType>(path: string, schema: S): Promise<z.output<S>> {
  const response = await apiFetch(path);
  if (!response.ok) throw await readApiError(response);
  return parseAnswer(schema, await readBody(response), response.status);
}

/** A signed-in write with a JSON body, or none; the caller reads the answer. */
export function sendJson(method: string, path: string, body?: unknown): Promise<Response> {
  return apiFetch(path, {
    method,
    ...(body === undefined
      ? {}
      : { headers: { "Content-Type": "application/json" }, body: JSON.stringify(body) }),
  });
}

/** A signed-in write read with `schema`; a failed answer throws the service's error. */
export async function writeJson<S extends z.ZodType>(
  method: string,
  path: string,
  body: unknown,
  schema: S,
): Promise<z.output<S>> {
  const response = await sendJson(method, path, body);
  if (!response.ok) throw await readApiError(response);
  return parseAnswer(schema, await readBody(response), response.status);
}

/**
 * The query keys of one resource, all starting with its name, so that invalidating
 * `all` reaches every list and record of it.
 */
export function resourceKeys<R extends string>(resource: R) {
  return {
    all: [resource] as const,
    lists: () => [resource, "list"] as const,
    list: (params: unknown) => [resource, "list", params] as const,
    details: () => [resource, "detail"] as const,
    detail: (id: string | number) => [resource, "detail", String(id)] as const,
  };
}

export type InvalidatingMutationOptions<TVariables, TData> = {
  mutationFn: (variables: TVariables) => Promise<TData>;
  /** The keys whose queries load again once the change succeeded. */
  invalidates: (data: TData, variables: TVariables) => readonly QueryKey[];
};

/**
 * A change that, once it succeeded, makes the queries of the keys it names load again; a
 * repeat of a running change is not sent (`useGuardedMutation`).
 */
export function useInvalidatingMutation<TVariables, TData>({
  mutationFn,
  invalidates,
}: InvalidatingMutationOptions<TVariables, TData>) {
  const queryClient = useQueryClient();
  return useGuardedMutation({
    mutationFn,
    onSuccess: async (data, variables) => {
      await Promise.all(
        invalidates(data, variables).map((queryKey) => queryClient.invalidateQueries({ queryKey })),
      );
    },
  });
}
