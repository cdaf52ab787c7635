// The printed document's display options and its renamable labels, by group.

import { translate } from "../../../foundation/i18n/i18n";

export type OptionEntry = { key: string; label: string };
export type OptionGroup = { title: string; entries: OptionEntry[] };

const numbered = (keyOf: (n: number) => string): OptionEntry[] =>
  [1, 2, 3, 4, 5].map((n) => ({
    key: keyOf(n),
    label: translate(`label.text_field_${n}`, `Text field ${n}`),
  }));

/** The display options, each a boolean key of `documentSettings`; titles stay untranslated. */
export function pdfDisplayOptionGroups(): Record<"document" | "address" | "layout" | "custom", OptionGroup> {
  return {
    document: {
      title: "Document",
      entries: [
        { key: "showAccountId", label: translate("label.account_id", "Account ID") },
        { key: "showDocumentNumber", label: translate("label.document_number", "Document number") },
        { key: "showDateDocument", label: translate("label.document_date", "Document date") },
        { key: "showDateExpiration", label: translate("label.due_date", "Expiration date") },
        { key: "showDateDelivery", label: translate("label.delivery_date", "Delivery date") },
        { key: "showTaxNumber", label: translate("label.tax_number", "Tax number") },
      ],
    },
    address: {
      title: "Address & contact",
      entries: [{ key: "showAccountContact", label: translate("label.account_contact", "Account contact") }],
    },
    layout: {
      title: "Layout",
      entries: [
        { key: "showCurrencySymbol", label: translate("label.currency_symbol", "Currency symbol") },
        { key: "showPageNumber", label: translate("label.page_number", "Page number") },
        { key: "showLedgerAccountProfit", label: translate("label.ledger_profit", "Ledger profit") },
        { key: "showDocumentRelated", label: translate("label.related_document", "Related document") },
        { key: "showPaymentLink", label: translate("label.payment_link", "Payment link") },
      ],
    },
    custom: {
      title: "Custom fields",
      entries: [
        ...numbered((n) => `showCustomTextField${n}`),
        { key: "showCustomSelectField1", label: translate("label.select_field", "Select field") },
      ],
    },
  };
}

/** The printed labels the user may rename, each a key of `documentLabels`. */
export function printedFieldLabelGroups(): Record<
  "document" | "account" | "custom" | "payment",
  OptionGroup
> {
  return {
    document: {
      title: "Document",
      entries: [
        { key: "documentNumber", label: translate("label.document_number", "Document number") },
        { key: "documentName", label: translate("label.document_name", "Document name") },
        { key: "dateDocument", label: translate("label.document_date", "Document date") },
        { key: "dateExpiration", label: translate("label.due_date", "Expiration date") },
        { key: "dateDelivery", label: translate("label.delivery_date", "Delivery date") },
        {
          key: "deliveryPeriodStart",
          label: translate("label.delivery_period_start", "Delivery period start"),
        },
        { key: "deliveryPeriodEnd", label: translate("label.delivery_period_end", "Delivery period end") },
      ],
    },
    account: {
      title: "Account & address",
      entries: [
        { key: "accountLabelId", label: translate("label.account_number_label", "Account number label") },
        { key: "taxNumber", label: translate("label.tax_number", "Tax number") },
        { key: "documentRelated", label: translate("label.related_document", "Related document") },
      ],
    },
    custom: {
      title: "Custom text fields",
      entries: [
        ...numbered((n) => `customTextField${n}`),
        { key: "customSelectField1", label: translate("label.select_field", "Select field") },
      ],
    },
    payment: {
      title: "Payment links",
      entries: [
        { key: "paypalPaymentLinkText", label: translate("label.paypal_link_text", "PayPal link text") },
        { key: "molliePaymentLinkText", label: translate("label.mollie_link_text", "Mollie link text") },
      ],
    },
  };
}

/** The id of an option's box: `showAccountId` → "checkboxShowAccountIdDiv". */
export function optionBoxId(key: string): string {
  return `checkbox${key.charAt(0).toUpperCase()}${key.slice(1)}Div`;
}
