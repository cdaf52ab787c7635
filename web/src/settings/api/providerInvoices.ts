import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson } from "../../foundation/api/json";

const amount = z.union([z.number(), z.string()]).nullish();

const providerInvoiceSchema = z.object({
  id: z.union([z.number(), z.string()]),
  documentNumber: z.string().nullish(),
  dateDocument: z.string().nullish(),
  accountName: z.string().nullish(),
  amountSubtotal: amount,
  amountTotal: amount,
  currency: z.string().nullish(),
  status: z.coerce.number().nullish(),
  decimalSeparator: z.string().nullish(),
  thousandSeparator: z.string().nullish(),
});

export type ProviderInvoice = z.infer<typeof providerInvoiceSchema>;

export const providerInvoicesQuery = () =>
  queryOptions({
    queryKey: ["company-invoices"],
    queryFn: async () =>
      (await getJson("/api/v1/company-invoices", z.object({ invoices: z.array(providerInvoiceSchema) })))
        .invoices,
  });

/** Where the service renders a provider invoice as PDF. */
export const providerInvoicePdfPath = (id: string | number) =>
  `/company-invoice/${encodeURIComponent(String(id))}/print`;
