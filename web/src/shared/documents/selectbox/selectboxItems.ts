// Requests of an editable option list ("select box"): its items, adding, changing, ordering
// and removing them. The list's code goes into the path encoded (codes may hold blanks).

import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { writeWithFieldErrors } from "../../../foundation/api/fieldErrors";
import { getJson, sendJson, useInvalidatingMutation } from "../../../foundation/api/json";

const itemSchema = z.object({
  id: z.union([z.string(), z.number()]).transform(String),
  selectboxValue: z.string().catch(""),
  languageCode: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  selectboxSort: z.number().catch(0),
  isDefault: z.boolean().catch(false),
  isHidden: z.boolean().catch(false),
  isSystem: z.boolean().catch(false),
});
export type SelectboxItem = z.output<typeof itemSchema>;

const itemsSchema = z.object({
  rows: z.array(itemSchema).catch([]),
  languageOptions: z.array(z.object({ value: z.string(), label: z.string() })).catch([]),
  codeName: z.string().nullish(),
});
export type SelectboxItems = z.output<typeof itemsSchema>;

/** What the edit form of one item holds. */
export type SelectboxItemForm = {
  selectboxValue: string;
  languageCode: string;
  selectboxSort: number;
  isDefault: boolean;
  isHidden: boolean;
};

export const selectboxKeys = {
  items: (code: string) => ["selectbox-items", code] as const,
};

export function selectboxItemsQuery(code: string) {
  return queryOptions({
    queryKey: selectboxKeys.items(code),
    queryFn: () => getJson(`/api/v1/selectboxes/${encodeURIComponent(code)}/items`, itemsSchema),
    retry: false,
  });
}

/** Adds an item (no id) or changes one; a 422 throws its errors by field. */
export function useSaveSelectboxItem(code: string) {
  return useInvalidatingMutation({
    mutationFn: ({ id, form, listName }: { id: string | null; form: SelectboxItemForm; listName: string }) =>
      writeWithFieldErrors(
        id === null ? "POST" : "PUT",
        id === null ? `/api/v1/selectboxes/${encodeURIComponent(code)}/items` : `/api/v1/selectboxes/${id}`,
        { selectboxCode: code, selectboxName: listName, ...form },
        z.unknown(),
      ),
    invalidates: () => [selectboxKeys.items(code)],
  });
}

async function send(method: string, path: string, body?: unknown): Promise<void> {
  const response = await sendJson(method, path, body);
  if (!response.ok) throw await readApiError(response);
}

export function useOrderSelectboxItems(code: string) {
  return useInvalidatingMutation({
    mutationFn: (ids: string[]) =>
      send("PUT", `/api/v1/selectboxes/${encodeURIComponent(code)}/order`, { ids: ids.map(Number) }),
    invalidates: () => [selectboxKeys.items(code)],
  });
}

export function useRemoveSelectboxItem(code: string) {
  return useInvalidatingMutation({
    mutationFn: (id: string) => send("DELETE", `/api/v1/selectboxes/${id}`),
    invalidates: () => [selectboxKeys.items(code)],
  });
}
