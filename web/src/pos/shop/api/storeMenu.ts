import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation } from "../../../foundation/api/json";

export const menuLineSchema = z.object({
  id: z.union([z.number(), z.string()]).transform(String),
  name: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  slug: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  type: z
    .string()
    .nullish()
    .transform((value) => value ?? "custom_link"),
  icon: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  moduleId: z
    .union([z.number(), z.string()])
    .nullish()
    .transform((value) => (value == null ? null : String(value))),
  menuOrder: z
    .number()
    .nullish()
    .transform((value) => value ?? null),
  isActive: z.boolean().catch(true),
});
export type MenuLine = z.infer<typeof menuLineSchema>;

const listSchema = z.object({
  menuLines: z.array(menuLineSchema),
  typeOptions: z.record(z.string(), z.string()).catch({}),
});

export type MenuLineBody = {
  name: string;
  type: string;
  slug: string;
  icon: string;
  moduleId: string | null;
  menuOrder: number | null;
  isActive: boolean;
};

export const menuLineKeys = { list: (storeId: string) => ["store-menu-lines", storeId] as const };

export const menuLinesQuery = (storeId: string) =>
  queryOptions({
    queryKey: menuLineKeys.list(storeId),
    queryFn: () => getJson(`/api/v1/stores/${encodeURIComponent(storeId)}/menu-lines`, listSchema),
  });

async function send(method: string, path: string, body?: unknown) {
  const response = await sendJson(method, path, body);
  if (!response.ok) throw await readApiError(response);
}

/** Adds a line (no id) or changes one, seeds the default menu, or deletes a line. */
export function useMenuLineChange(storeId: string) {
  const base = `/api/v1/stores/${encodeURIComponent(storeId)}/menu-lines`;
  return useInvalidatingMutation({
    mutationFn: (
      change:
        | { kind: "save"; id: string | null; body: MenuLineBody }
        | { kind: "seed" }
        | { kind: "delete"; id: string },
    ) => {
      if (change.kind === "seed") return send("POST", `${base}/seed-default`);
      if (change.kind === "delete") return send("DELETE", `${base}/${encodeURIComponent(change.id)}`);
      return change.id === null
        ? send("POST", base, change.body)
        : send("PUT", `${base}/${encodeURIComponent(change.id)}`, change.body);
    },
    invalidates: () => [menuLineKeys.list(storeId)],
  });
}
