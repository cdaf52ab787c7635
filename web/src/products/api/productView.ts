import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { recordKey, recordRoot } from "../../foundation/api/recordKeys";

const id = z.union([z.string(), z.number()]);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const number = z.union([z.number(), z.string()]).nullish();
const numbers = z.array(z.coerce.number()).catch([]);

const documentRowSchema = z.object({
  id,
  documentNumber: text,
  accountId: id.nullish(),
  accountName: text,
  createdOn: text,
  amountTotal: number,
  amountGrandTotal: number,
  documentStatus: z.number().nullish(),
});
export type ProductDocumentRow = z.infer<typeof documentRowSchema>;

const tileSchema = z.object({ label: text, amount: number, count: z.number().nullish() }).partial();

export const productDashboardSchema = z.object({
  tiles: z.record(z.string(), tileSchema).nullish(),
  salesCostProfitChart: z
    .object({ labels: z.array(z.string()).catch([]), revenue: numbers, cost: numbers, profit: numbers })
    .nullish(),
  revenueByCustomerChart: z.object({ labels: z.array(z.string()).catch([]), data: numbers }).nullish(),
  topDocuments: z.array(documentRowSchema).nullish(),
  recentStockMutations: z
    .array(z.object({ id, quantity: z.coerce.number(), description: text, dateMutation: text }))
    .nullish(),
});
export type ProductDashboard = z.infer<typeof productDashboardSchema>;

const customerSchema = z.object({ accountId: id, accountName: text, docCount: z.coerce.number() });
export const productCustomersSchema = z.object({
  invoiceCustomers: z.array(customerSchema).catch([]),
  purchaseSuppliers: z.array(customerSchema).catch([]),
});
export type ProductCustomer = z.infer<typeof customerSchema>;

export const stockMutationListSchema = z.object({
  rows: z.array(
    z.object({
      id,
      dateMutation: text,
      quantity: z.coerce.number(),
      deliveryNumber: text,
      description: text,
      module: text,
    }),
  ),
  canCreate: z.boolean().catch(false),
  canDelete: z.boolean().catch(false),
  units: z.array(z.object({ value: z.coerce.string(), label: z.string() })).catch([]),
});

export const productWorkflowSchema = z.object({
  currentStatus: text,
  canEdit: z.boolean().catch(false),
  statuses: z.array(z.object({ status: z.string(), isDefault: z.boolean().catch(false) })).catch([]),
  history: z.array(z.object({ id, status: text, remarks: text, createdOn: text })).catch([]),
});

export const productStockSchema = z.object({
  onHand: number,
  available: number,
  levels: z
    .array(
      z.object({
        warehouseId: id.nullish(),
        locationId: id.nullish(),
        quantity: number,
        reservedQuantity: number,
        availableQuantity: number,
      }),
    )
    .catch([]),
});

export type DashboardSection = "sales" | "customers" | "invoices" | "stock";
export type Period = { from?: string; to?: string };

const base = (productId: string) => `/api/v1/products/${encodeURIComponent(productId)}`;

export const productViewKeys = {
  dashboard: (productId: string, section: DashboardSection, period: Period) =>
    recordKey("products", productId, "dashboard", section, period.from ?? "", period.to ?? ""),
  customers: (productId: string) => recordKey("products", productId, "customers"),
  documents: (productId: string, type: string) => recordKey("products", productId, "documents", type),
  stockMutations: (productId: string) => recordKey("products", productId, "stock-mutations"),
  workflow: (productId: string) => recordKey("products", productId, "workflow"),
  stock: (productId: string) => ["inventory-product-stock", productId] as const,
};

/** A dashboard section; `sales` and `customers` take the period. */
export const productDashboardQuery = (productId: string, section: DashboardSection, period: Period) => {
  const usesPeriod = section === "sales" || section === "customers";
  const search = new URLSearchParams({ section });
  if (usesPeriod && period.from) search.set("from", period.from);
  if (usesPeriod && period.to) search.set("to", period.to);
  return queryOptions({
    queryKey: productViewKeys.dashboard(productId, section, usesPeriod ? period : {}),
    queryFn: () => getJson(`${base(productId)}/dashboard?${search.toString()}`, productDashboardSchema),
  });
};

export const productCustomersQuery = (productId: string) =>
  queryOptions({
    queryKey: productViewKeys.customers(productId),
    queryFn: () => getJson(`${base(productId)}/customers`, productCustomersSchema),
  });

export const productDocumentsQuery = (productId: string, type: string) =>
  queryOptions({
    queryKey: productViewKeys.documents(productId, type),
    queryFn: async () =>
      (
        await getJson(
          `${base(productId)}/documents?documentType=${encodeURIComponent(type)}`,
          z.object({ rows: z.array(documentRowSchema).catch([]) }),
        )
      ).rows,
  });

export const stockMutationsQuery = (productId: string) =>
  queryOptions({
    queryKey: productViewKeys.stockMutations(productId),
    queryFn: () => getJson(`${base(productId)}/stock-mutations`, stockMutationListSchema),
  });

export const productWorkflowQuery = (productId: string) =>
  queryOptions({
    queryKey: productViewKeys.workflow(productId),
    queryFn: () => getJson(`${base(productId)}/workflow`, productWorkflowSchema),
  });

export const productStockQuery = (productId: string) =>
  queryOptions({
    queryKey: productViewKeys.stock(productId),
    queryFn: () =>
      getJson(`/api/v1/inventory/products/${encodeURIComponent(productId)}/stock`, productStockSchema),
  });

async function expectOk(response: Response): Promise<void> {
  if (!response.ok) throw await readApiError(response);
}

/** Keys a stock change touches: every view of the product, and its stock by warehouse. */
const stockKeys = (productId: string) => [
  recordRoot("products", productId),
  productViewKeys.stock(productId),
];

export function useAddStockMutation(productId: string) {
  return useInvalidatingMutation({
    mutationFn: async (body: Record<string, unknown>) =>
      expectOk(await sendJson("POST", `${base(productId)}/stock-mutations`, body)),
    invalidates: () => stockKeys(productId),
  });
}

export function useDeleteStockMutation(productId: string) {
  return useInvalidatingMutation({
    mutationFn: async (mutationId: string | number) =>
      expectOk(
        await apiFetch(`${base(productId)}/stock-mutations/${encodeURIComponent(String(mutationId))}`, {
          method: "DELETE",
        }),
      ),
    invalidates: () => stockKeys(productId),
  });
}

export function useSetWorkflowStatus(productId: string) {
  return useInvalidatingMutation({
    mutationFn: async (body: { status: string | null; remarks: string | null }) =>
      expectOk(await sendJson("POST", `${base(productId)}/workflow-status`, body)),
    invalidates: () => [recordRoot("products", productId)],
  });
}
