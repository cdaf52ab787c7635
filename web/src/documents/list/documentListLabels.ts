// The titles of the document lists and the singular their buttons and texts use.

import { translate } from "../../foundation/i18n/i18n";
import type { DocumentType } from "../../shared/documents/documentTypes";

const labels: Record<DocumentType, [string, string]> = {
  invoice: ["label.invoices", "Invoices"],
  quote: ["label.quotes", "Quotes"],
  orderConfirmation: ["label.order_confirmations", "Order confirmations"],
  proformaInvoice: ["label.proforma_invoices", "Proforma invoices"],
  recurringInvoice: ["label.recurring_invoices", "Recurring invoices"],
  packingNote: ["label.packing_notes", "Packing notes"],
  creditNote: ["label.credit_notes", "Credit notes"],
  debitNote: ["label.debit_notes", "Debit notes"],
  paymentReminder: ["label.payment_reminders", "Payment reminders"],
  purchase: ["label.purchase_invoices", "Purchase invoices"],
  recurringPurchase: ["label.recurring_purchase_invoices", "Recurring purchase invoices"],
  purchaseOrder: ["label.purchase_orders", "Purchase orders"],
  purchaseDebitNote: ["label.supplier_debit_notes", "Supplier debit notes"],
  purchaseCreditNote: ["label.supplier_credit_notes", "Supplier credit notes"],
  consignment: ["label.consignments", "Consignments"],
};

/** The translated list title of a type. */
export function documentListLabel(type: DocumentType): string {
  const [key, text] = labels[type];
  return translate(key, text);
}

/** A list title made singular: lower case, less one final "s" ("Purchase invoices" → "purchase invoice"). */
export function singularOf(label: string): string {
  const lower = label.toLowerCase();
  return lower.endsWith("s") ? lower.slice(0, -1) : lower;
}
