import { keepPreviousData, queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson } from "../../foundation/api/json";
import { stockListQuery, type StockListState } from "../stock/stockModel";

const text = z
  .union([z.string(), z.number()])
  .nullish()
  .transform((value) => (value === null || value === undefined ? null : String(value)));
const figure = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => {
    if (value === null || value === undefined || value === "") return null;
    const number = Number(value);
    return Number.isFinite(number) ? number : null;
  });
const pagination = z.object({ page: z.number(), pageSize: z.number(), total: z.number() });
const option = z.object({ value: z.union([z.number(), z.string()]).transform(String), label: z.string() });

const balanceRow = z.object({
  productNumber: text,
  productName: text,
  warehouseId: z
    .union([z.number(), z.string()])
    .nullish()
    .transform((value) => value ?? null),
  warehouseCode: text,
  warehouseName: text,
  openingQuantity: figure,
  inQuantity: figure,
  outQuantity: figure,
  balanceQuantity: figure,
  reservedQuantity: figure,
  valuationRate: figure,
  balanceValue: figure,
  valuePartial: z.boolean().catch(false),
});
export type StockBalanceRow = z.infer<typeof balanceRow> & { id: string };

const balanceAnswer = z.object({
  rows: z.array(balanceRow),
  pagination,
  totals: z
    .object({
      openingQuantity: figure,
      inQuantity: figure,
      outQuantity: figure,
      balanceQuantity: figure,
      balanceValue: figure,
    })
    .partial()
    .catch({}),
  fromDate: text,
  toDate: text,
  reservedShown: z.boolean().catch(true),
});

const reorderRow = z.object({
  productNumber: text,
  name: text,
  stockQuantity: figure,
  stockMinimalQuantity: figure,
  salePrice: text,
  purchasePrice: text,
  status: text,
});
export type StockReorderRow = z.infer<typeof reorderRow> & { id: string };
const reorderAnswer = z.object({ products: z.array(reorderRow), pagination });

const movementRow = z.object({
  date: text,
  productNumber: text,
  productName: text,
  module: text,
  quantity: z.number().catch(0),
  stockAfter: figure,
});
export type StockMovementRow = z.infer<typeof movementRow> & { id: string };
const movementAnswer = z.object({ rows: z.array(movementRow), pagination });

const optionsAnswer = z.object({
  warehouses: z.array(option).catch([]),
  categories: z.array(option).catch([]),
});

export type StockBalanceFilters = {
  fromDate?: string;
  toDate?: string;
  warehouseId?: string;
  categoryId?: string;
};

// Rows carry no id of their own: the place in the answer keeps them apart.
const withIds = <Row>(rows: Row[], page: number) =>
  rows.map((row, index) => ({ ...row, id: `${page}-${index}` }));

export const stockQueries = {
  balance: (state: StockListState, filters: StockBalanceFilters, enabled: boolean) =>
    queryOptions({
      queryKey: ["report", "stock-balance", state, filters] as const,
      queryFn: async () => {
        const answer = await getJson(
          `/api/v1/report/stock-balance?${stockListQuery(state, filters)}`,
          balanceAnswer,
        );
        return { ...answer, rows: withIds(answer.rows, state.page) as StockBalanceRow[] };
      },
      enabled,
      placeholderData: keepPreviousData,
    }),
  reorder: (state: StockListState, enabled: boolean) =>
    queryOptions({
      queryKey: ["report", "stock", state] as const,
      queryFn: async () => {
        const answer = await getJson(`/api/v1/report/stock?${stockListQuery(state)}`, reorderAnswer);
        return { ...answer, products: withIds(answer.products, state.page) as StockReorderRow[] };
      },
      enabled,
      placeholderData: keepPreviousData,
    }),
  movements: (state: StockListState, enabled: boolean) =>
    queryOptions({
      queryKey: ["report", "stock-movements", state] as const,
      queryFn: async () => {
        const answer = await getJson(
          `/api/v1/report/stock-movements?${stockListQuery(state)}`,
          movementAnswer,
        );
        return { ...answer, rows: withIds(answer.rows, state.page) as StockMovementRow[] };
      },
      enabled,
      placeholderData: keepPreviousData,
    }),
  options: (enabled: boolean) =>
    queryOptions({
      queryKey: ["report", "stock-balance", "options"] as const,
      queryFn: () => getJson("/api/v1/report/stock-balance/options", optionsAnswer),
      staleTime: 5 * 60_000,
      enabled,
    }),
};
