import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { groupColumnsOver, type GroupColumns } from "../groups/groupColumns";

const id = z.union([z.string(), z.number()]);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const amount = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => {
    const number = Number(value ?? 0);
    return Number.isFinite(number) ? number : 0;
  });
const flag = z
  .boolean()
  .nullish()
  .transform((value) => value ?? false);

const groupRowSchema = z.object({
  id,
  articleCode: text,
  name: text,
  description: text,
  amountSubtotal: z.union([z.number(), z.string()]).nullish(),
  useMargin: flag,
  isImploded: flag,
  createdOn: text,
});
export type GroupRow = z.infer<typeof groupRowSchema>;

const groupListSchema = z.object({
  rows: z.array(groupRowSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
});

export const groupLineSchema = z.object({
  id: id.optional(),
  productId: id.nullish().transform((value) => value ?? undefined),
  productName: text,
  productNumber: text,
  articleCode: text,
  unitName: text,
  quantity: amount,
  salePrice: amount,
  purchasePrice: amount,
  discount: amount,
  discountType: flag,
  taxCodeId: id.nullish().transform((value) => value ?? null),
  extraText: text,
});
export type GroupLine = z.infer<typeof groupLineSchema>;

const groupAnswerSchema = z.object({
  group: z.object({
    name: text,
    articleCode: text,
    productGroupNumber: text,
    description: text,
    useMargin: flag,
    isImploded: flag,
    columns: z
      .record(z.string(), z.unknown())
      .nullish()
      .transform((stored) => groupColumnsOver(stored)),
  }),
  lines: z.array(groupLineSchema).catch([]),
});
export type GroupAnswer = z.infer<typeof groupAnswerSchema>;

export type GroupBody = {
  name: string;
  articleCode: string;
  productGroupNumber: string;
  description: string | null;
  useMargin: boolean;
  isImploded: boolean;
  lines: GroupLine[];
  columns: GroupColumns;
};

export type GroupListParams = {
  page: number;
  pageSize: number;
  sort: string;
  direction: "asc" | "desc";
  search: string;
  searchField?: string;
  filters?: string;
};

export const groupKeys = {
  all: ["product-groups"] as const,
  list: (params: GroupListParams) => ["product-groups", params] as const,
  detail: (groupId: string) => ["product-group", groupId] as const,
};

const base = "/api/v1/product-groups";

export const groupsQuery = (params: GroupListParams) => {
  const search = new URLSearchParams();
  for (const [key, value] of Object.entries(params))
    if (value !== undefined && value !== "") search.set(key, String(value));
  return queryOptions({
    queryKey: groupKeys.list(params),
    queryFn: () => getJson(`${base}?${search.toString()}`, groupListSchema),
  });
};

export const groupQuery = (groupId: string) =>
  queryOptions({
    queryKey: groupKeys.detail(groupId),
    queryFn: () => getJson(`${base}/${encodeURIComponent(groupId)}`, groupAnswerSchema),
  });

async function expectOk(response: Response, fallback?: string): Promise<void> {
  if (!response.ok) throw await readApiError(response, fallback);
}

export function useSaveGroup(groupId?: string) {
  return useInvalidatingMutation({
    mutationFn: async (body: GroupBody) =>
      expectOk(
        groupId === undefined
          ? await sendJson("POST", base, body)
          : await sendJson("PUT", `${base}/${encodeURIComponent(groupId)}`, body),
      ),
    invalidates: () => (groupId === undefined ? [groupKeys.all] : [groupKeys.all, groupKeys.detail(groupId)]),
  });
}

export function useDeleteGroup() {
  return useInvalidatingMutation({
    mutationFn: async (groupId: string | number) =>
      expectOk(
        await apiFetch(`${base}/${encodeURIComponent(String(groupId))}`, { method: "DELETE" }),
        "Could not delete the product group.",
      ),
    invalidates: () => [groupKeys.all],
  });
}
