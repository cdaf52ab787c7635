// The rules of the source-document picker: which rows may be chosen, how a click changes
// the choice, and what the choice adds up to.

import { translate } from "../../foundation/i18n/i18n";
import type { SourceRow } from "../api/sourceDocuments";
import { amountDue } from "../model/amountDue";
import { isIssuedStatus } from "../../shared/documents/documentStatus";
import { parentDocumentType } from "../../shared/documents/documentTypes";
import { roundMoney } from "../../foundation/format/money";

/** Every child type may cover several sources except a payment reminder, which chases one invoice. */
export function allowsSeveralSources(childType: string): boolean {
  return childType !== "paymentReminder";
}

export function isSourceSelectable(row: SourceRow): boolean {
  return isIssuedStatus(row.documentStatus);
}

/** The choice after a click on a choosable row, in the order chosen. */
export function toggleSource(chosen: readonly SourceRow[], row: SourceRow, several: boolean): SourceRow[] {
  const wasChosen = chosen.some((candidate) => candidate.id === row.id);
  if (several) return wasChosen ? chosen.filter((candidate) => candidate.id !== row.id) : [...chosen, row];
  return wasChosen ? [] : [row];
}

/** The chosen row created last (latest `createdOn`; rows without one count as oldest). */
export function newestSource(chosen: readonly SourceRow[]): SourceRow | null {
  let newest: SourceRow | null = null;
  for (const row of chosen) {
    if (newest === null || (row.createdOn ?? "") > (newest.createdOn ?? "")) newest = row;
  }
  return newest;
}

/** The account the new document goes to when the chosen rows belong to several; null when one. */
export function survivingAccountName(chosen: readonly SourceRow[]): string | null {
  const accounts = new Set(chosen.map((row) => row.accountId));
  if (accounts.size <= 1) return null;
  return newestSource(chosen)?.accountName || "—";
}

export type SourceTotals =
  | { kind: "none" }
  | { kind: "mixed" }
  | { kind: "sum"; currency: string | null; total: number; outstanding: number };

const cents = roundMoney;

/** The sum of the chosen rows in the newest row's currency, or "mixed" when their currencies differ. */
export function sourceTotals(chosen: readonly SourceRow[]): SourceTotals {
  const newest = newestSource(chosen);
  if (newest === null) return { kind: "none" };
  if (chosen.some((row) => row.currency !== newest.currency)) return { kind: "mixed" };
  let total = 0;
  let outstanding = 0;
  for (const row of chosen) {
    total += Number(row.amountTotal ?? 0) || 0;
    outstanding += amountDue(row) ?? 0;
  }
  return { kind: "sum", currency: newest.currency, total: cents(total), outstanding: cents(outstanding) };
}

/** The picker's texts for a child type: the sales or the purchase side. */
export function sourcePickerTexts(childType: string) {
  const purchaseSide = parentDocumentType(childType) === "purchase";
  const titles: Record<string, string> = {
    creditNote: translate("label.credit_note_for_which_invoice", "Which invoice is this credit note for?"),
    debitNote: translate("label.debit_note_for_which_invoice", "Which invoice is this debit note for?"),
    purchaseDebitNote: translate(
      "label.purchase_debit_note_for_which_bill",
      "Which supplier invoice is this debit note for?",
    ),
    purchaseCreditNote: translate(
      "label.purchase_credit_note_for_which_bill",
      "Which supplier invoice is this credit note for?",
    ),
    paymentReminder: translate("label.reminder_for_which_invoice", "Which invoice is this reminder for?"),
  };
  const help = !allowsSeveralSources(childType)
    ? translate(
        "label.source_invoice_help_one",
        "A reminder chases one invoice, and continues that invoice’s reminder sequence.",
      )
    : purchaseSide
      ? translate(
          "label.source_bill_help_many",
          "Pick one supplier invoice, or several to cover them all with a single note.",
        )
      : translate(
          "label.source_invoice_help_many",
          "Pick one invoice, or several to cover them all with a single note.",
        );
  return {
    purchaseSide,
    title: titles[childType] ?? "",
    help,
    placeholder: purchaseSide
      ? translate("label.search_bill_number_or_supplier", "Search invoice number or supplier…")
      : translate("label.search_invoice_number_or_customer", "Search invoice number or customer…"),
    nothingFound: purchaseSide
      ? translate("label.no_bills_found", "No supplier invoices found")
      : translate("label.no_invoices_found", "No invoices found"),
    nothingFoundHelp: translate(
      "label.no_invoices_found_help",
      "These documents are raised against an invoice, so there is nothing to create until one exists.",
    ),
  };
}
