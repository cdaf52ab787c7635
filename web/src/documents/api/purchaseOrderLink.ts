import { queryOptions, useQueryClient } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { getJson, parseAnswer, sendJson } from "../../foundation/api/json";
import type { PairingProposal } from "../editor/purchase/orderPairing";
import { useGuardedMutation } from "../../foundation/actions/useGuardedMutation";
import { recordKey } from "../../foundation/api/recordKeys";
import { documentKeys } from "./documents";

const idText = z.union([z.string(), z.number()]).transform(String);
const numberish = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => value ?? null);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);

const orderRow = z.object({
  id: idText,
  documentNumber: text,
  accountName: text,
  dateDocument: text,
  amountTotal: numberish,
  currency: text,
  documentStatus: z
    .number()
    .nullish()
    .transform((value) => value ?? null),
});
export type PurchaseOrderRow = z.output<typeof orderRow>;

const receiptRow = z.object({
  id: idText,
  purchaseOrderId: idText.nullish().transform((value) => value ?? null),
  purchaseOrderNumber: text,
  dateReceived: text,
  lineCount: z.number().catch(0),
});
export type GoodsReceiptRow = z.output<typeof receiptRow>;

const linkableOrder = z.object({
  id: idText,
  documentNumber: text,
  supplier: text,
  dateDocument: text,
  amountTotal: numberish,
  currency: text,
});
export type LinkableOrder = z.output<typeof linkableOrder>;

const orderLinkSchema = z.object({
  orders: z.array(linkableOrder).catch([]),
  linked: z.array(z.object({ id: idText, documentNumber: text })).catch([]),
});

const proposalSchema = z.object({
  invoiceLines: z.array(
    z.object({
      id: idText,
      description: text,
      quantity: numberish,
      unitPrice: numberish,
      purchaseOrderLineId: idText.nullish().transform((value) => value ?? null),
      basis: text,
      ambiguous: z.boolean().catch(false),
    }),
  ),
  orderLines: z.array(
    z.object({
      id: idText,
      description: text,
      quantity: numberish,
      unitPrice: numberish,
      invoicedElsewhere: numberish,
    }),
  ),
});

const matchSchema = z.object({
  matchable: z.boolean().catch(false),
  reason: text,
  outcome: text,
  problemCount: z.number().nullish(),
  lineCount: z.number().nullish(),
  lines: z
    .array(
      z.object({
        reference: z
          .union([z.string(), z.number()])
          .nullish()
          .transform((value) => (value == null ? null : String(value))),
        description: text,
        outcome: text,
        reasons: z.array(z.string()).catch([]),
      }),
    )
    .catch([]),
});
export type MatchAnswer = z.output<typeof matchSchema>;

export const purchaseOrderLinkKey = (invoiceId: string) =>
  recordKey("documents", invoiceId, "purchase-order-link");
export const threeWayMatchKey = (invoiceId: string) => recordKey("documents", invoiceId, "three-way-match");

export const purchaseOrderPickerQuery = (search: string) =>
  queryOptions({
    queryKey: [...documentKeys.all, "purchase-order-picker", search],
    queryFn: async () => {
      const query = new URLSearchParams({
        documentType: "purchaseOrder",
        page: "1",
        sort: "documentNumber",
        direction: "desc",
        search,
      });
      return (await getJson(`/api/v1/documents?${query.toString()}`, z.object({ rows: z.array(orderRow) })))
        .rows;
    },
  });

export const goodsReceiptPickerQuery = () =>
  queryOptions({
    queryKey: ["goods-receipt-picker"],
    queryFn: async () =>
      (await getJson("/api/v1/procurement/goods-receipts", z.object({ goodsReceipts: z.array(receiptRow) })))
        .goodsReceipts,
  });

const invoicePath = (invoiceId: string) =>
  `/api/v1/procurement/purchase-invoices/${encodeURIComponent(invoiceId)}`;

export const orderLinkQuery = (invoiceId: string, search: string) =>
  queryOptions({
    queryKey: [...purchaseOrderLinkKey(invoiceId), "orders", search],
    queryFn: () =>
      getJson(`${invoicePath(invoiceId)}/order-link?search=${encodeURIComponent(search)}`, orderLinkSchema),
  });

export const linkedOrdersQuery = (invoiceId: string) =>
  queryOptions({
    queryKey: [...purchaseOrderLinkKey(invoiceId), "linked"],
    queryFn: async () =>
      (await getJson(`${invoicePath(invoiceId)}/order-link?search=`, orderLinkSchema)).linked,
  });

export const pairingProposalQuery = (invoiceId: string, orderId: string) =>
  queryOptions({
    queryKey: [...purchaseOrderLinkKey(invoiceId), "proposal", orderId],
    queryFn: (): Promise<PairingProposal> =>
      getJson(`${invoicePath(invoiceId)}/order-link/${encodeURIComponent(orderId)}`, proposalSchema),
  });

export const threeWayMatchQuery = (invoiceId: string) =>
  queryOptions({
    queryKey: threeWayMatchKey(invoiceId),
    queryFn: () => getJson(`${invoicePath(invoiceId)}/match`, matchSchema),
  });

const createdSchema = z.object({ id: idText });

async function postCreated(path: string, body: unknown, fallback: string): Promise<string> {
  const response = await sendJson("POST", path, body);
  if (!response.ok) throw await readApiError(response, fallback);
  return parseAnswer(createdSchema, await response.json().catch(() => undefined), response.status).id;
}

/** A supplier invoice made from an issued purchase order; answers the new id. */
export function usePurchaseFromOrder() {
  const client = useQueryClient();
  return useGuardedMutation({
    mutationFn: (orderId: string) =>
      postCreated(
        `/api/v1/documents/${encodeURIComponent(orderId)}/duplicate`,
        { documentType: "purchaseOrder", createType: "purchase" },
        "Could not create the invoice from this order.",
      ),
    onSuccess: () => client.invalidateQueries({ queryKey: ["documents"] }),
  });
}

/** A supplier invoice for what a goods receipt accepted; answers the new id. */
export function usePurchaseFromReceipt() {
  const client = useQueryClient();
  return useGuardedMutation({
    mutationFn: (receiptId: string) =>
      postCreated(
        `/api/v1/procurement/goods-receipts/${encodeURIComponent(receiptId)}/create-purchase`,
        undefined,
        "Could not create the invoice from this receipt.",
      ),
    onSuccess: () => client.invalidateQueries({ queryKey: ["documents"] }),
  });
}

export type LinkPairs = {
  purchaseOrderId: string;
  pairs: { invoiceLineId: string; purchaseOrderLineId: string | null }[];
};

export function useLinkPurchaseOrder(invoiceId: string) {
  const client = useQueryClient();
  return useGuardedMutation({
    mutationFn: async (body: LinkPairs) => {
      const response = await sendJson("POST", `${invoicePath(invoiceId)}/order-link`, body);
      if (!response.ok) throw await readApiError(response, "Could not link the invoice to this order.");
    },
    // The invoice and the order it is linked to both change.
    onSuccess: () => client.invalidateQueries({ queryKey: documentKeys.all }),
  });
}
