import { searchText, type SearchOutput } from "../../foundation/format/searchSchema";
import { makeListSearchSchema } from "../../foundation/table/listSearchSchema";

const paymentListDefaults = { pageSize: 25, sort: "datePayment", direction: "desc" } as const;

/** The customer payments' address: newest first, 25 a page, narrowed to a customer and dates. */
export const invoicePaymentsSearchSchema = makeListSearchSchema(paymentListDefaults).extend({
  accountId: searchText(),
  fromDate: searchText(),
  toDate: searchText(),
});
export type InvoicePaymentsSearch = SearchOutput<typeof invoicePaymentsSearchSchema.shape>;

/** The supplier payments' address: newest first, 25 a page, narrowed to a supplier. */
export const purchasePaymentsSearchSchema = makeListSearchSchema(paymentListDefaults).extend({
  supplierId: searchText(),
});
export type PurchasePaymentsSearch = SearchOutput<typeof purchasePaymentsSearchSchema.shape>;

export const paymentListSearchDefaults = { page: 1, search: "", ...paymentListDefaults } as const;
