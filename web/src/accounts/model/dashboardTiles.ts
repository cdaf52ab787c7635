import type { KpiTone } from "../../foundation/ui/reportBlocks/kpiItems";

export type TileDefinition = { key: string; labelKey: string; label: string; tone: KpiTone };

const tile = (key: string, labelKey: string, label: string, tone: KpiTone): TileDefinition => ({
  key,
  labelKey,
  label,
  tone,
});

export const customerTiles: TileDefinition[] = [
  tile("invoiceConcept", "label.invoices_draft", "Draft invoices", "neutral"),
  tile("invoiceFinal", "label.invoices_final", "Invoices — final", "info"),
  tile("invoiceUnpaid", "label.invoices_unpaid", "Invoices — unpaid", "warning"),
  tile("invoiceOverdue", "label.invoices_overdue", "Invoices — overdue", "danger"),
  tile("invoicePaid", "label.invoices_paid", "Invoices — paid", "success"),
  tile("quoteOpen", "label.quotes_open", "Open quotes", "info"),
  tile("quoteApproved", "label.quotes_approved", "Quotes — approved", "success"),
  tile("quoteFinal", "label.quotes_final", "Quotes — final", "info"),
  tile("quoteOverdue", "label.quotes_overdue", "Quotes — overdue", "danger"),
  tile("quoteRejected", "label.quotes_rejected", "Quotes — rejected", "neutral"),
  tile("creditNotes", "label.credit_notes", "Credit notes", "neutral"),
  tile("debitNotes", "label.debit_notes", "Debit notes", "neutral"),
  tile("reminderFirst", "label.reminder_first", "Reminder — 1st", "warning"),
  tile("reminderSecond", "label.reminder_second", "Reminder — 2nd", "warning"),
  tile("reminderLast", "label.reminder_last", "Reminder — last", "danger"),
];

export const supplierTiles: TileDefinition[] = [
  tile("purchaseConcept", "label.purchases_concept", "Purchases — concept", "neutral"),
  tile("purchaseFinal", "label.purchases_final", "Purchases — final", "info"),
  tile("purchaseOpen", "label.purchases_open", "Purchases — open", "warning"),
  tile("purchaseExpired", "label.purchases_expired", "Purchases — expired", "danger"),
  tile("purchasePaid", "label.purchases_paid", "Purchases — paid", "success"),
  tile("purchasePaidTooLess", "label.purchases_underpaid", "Purchases — underpaid", "warning"),
  tile("purchasePaidTooMuch", "label.purchases_overpaid", "Purchases — overpaid", "info"),
  tile("purchaseCredited", "label.purchases_credited", "Purchases — credited", "neutral"),
  tile("purchaseOrderConcept", "label.orders_concept", "Orders — concept", "neutral"),
  tile("purchaseOrderOpen", "label.orders_open", "Orders — open", "warning"),
  tile("purchaseOrderFinal", "label.orders_final", "Orders — final", "info"),
];

type Stat = { numberOfDocuments: number } | null | undefined;

/** The tiles to show and the labels of the empty ones: all of them when every tile is shown. */
export function splitTiles(
  definitions: TileDefinition[],
  tiles: Record<string, Stat>,
  showAll: boolean,
): { shown: TileDefinition[]; empty: TileDefinition[] } {
  const empty = definitions.filter((definition) => (tiles[definition.key]?.numberOfDocuments ?? 0) === 0);
  if (showAll) return { shown: definitions, empty: [] };
  return { shown: definitions.filter((definition) => !empty.includes(definition)), empty };
}
