import {
  currencies,
  customSelectboxChoices,
  designs,
  gstStates,
  languages,
  ledgerAccounts,
  paymentMethods,
  priceLists,
  taxCodes,
  units,
} from "./referenceSeed.js";
import { offeredSequence, sequencesForDocument } from "../documentSettings/store.js";
import { documentSettingChoices } from "../documentSettings/store.js";

const typeLabels: Record<string, string> = {
  invoice: "Invoice",
  quote: "Quote",
  orderConfirmation: "Order confirmation",
  proformaInvoice: "Proforma invoice",
  recurringInvoice: "Recurring invoice",
  packingNote: "Packing note",
  creditNote: "Credit note",
  debitNote: "Debit note",
  paymentReminder: "Payment reminder",
  purchase: "Purchase",
  recurringPurchase: "Recurring purchase",
  purchaseOrder: "Purchase order",
  consignment: "Consignment",
  purchaseDebitNote: "Purchase debit note",
  purchaseCreditNote: "Purchase credit note",
};

export function isDocumentType(value: unknown): value is string {
  return typeof value === "string" && Object.hasOwn(typeLabels, value);
}

const named = (entries: ReadonlyArray<{ id: string; name: string }>) =>
  entries.map(({ id, name }) => ({ id, name }));

/** What the editor of one document type offers; GST companies also get their state codes. */
export function documentFormConfig(type: string, gst: boolean) {
  return {
    documentTypeLabel: typeLabels[type] ?? "Document",
    canFinalize: true,
    currencySymbol: gst ? "₹" : "€",
    currencies,
    languages,
    paymentMethods,
    sequenceNumbers: sequencesForDocument(type).map(offeredSequence),
    priceLists: named(priceLists),
    documentDesigns: named(designs),
    ...documentSettingChoices(type),
    documentReminders: [
      { id: "1", name: "Friendly reminder" },
      { id: "2", name: "Final notice" },
    ],
    projects: [
      { id: "1", name: "Shop" },
      { id: "2", name: "Intranet" },
    ],
    taxCodes: taxCodes
      .filter((code) => gst || code.gstOnly !== true)
      .map(({ id, label, code, percentage, taxCodeType }) => ({ id, label, code, percentage, taxCodeType })),
    units,
    ledgerAccounts,
    defaultLedgerAccountId: "8000",
    customSelectboxChoices,
    countries: [
      { value: "NL", label: "Netherlands" },
      { value: "DE", label: "Germany" },
      { value: "IN", label: "India" },
      { value: "US", label: "United States" },
    ],
    ...(gst ? { gst: gstStates } : {}),
  };
}
