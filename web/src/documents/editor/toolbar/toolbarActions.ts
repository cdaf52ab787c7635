// The entries of the action bar's "Save and…" and "Import from file" menus.

import { translate } from "../../../foundation/i18n/i18n";
import type { RowAction } from "../../../foundation/ui/RowActionsMenu";
import { documentActionGroups } from "../../../shared/documents/documentStatus";
import { peppolRegimes } from "../../../shared/documents/documentTypes";
import type { documentFollowUpActions } from "../../documentSearch";

export type FollowUpAction = (typeof documentFollowUpActions)[number];

export type SaveAndAction = { key: FollowUpAction; group: string; label: string; icon: string };

/** "Save and…": each entry finalizes and then runs its follow-up. */
export function saveAndActions(documentType: string, regime: string): SaveAndAction[] {
  const groups = documentActionGroups();
  const invoice = documentType === "invoice";
  const gstInvoice = invoice && regime === "gst_in";
  const entries: Array<SaveAndAction & { shown: boolean }> = [
    {
      key: "email",
      group: groups.issue,
      label: translate("label.send_email", "Send email"),
      icon: "fa-paper-plane",
      shown: true,
    },
    {
      key: "whatsapp",
      group: groups.issue,
      label: translate("label.send_on_whatsapp", "Send on WhatsApp"),
      icon: "fab fa-whatsapp",
      shown: invoice,
    },
    {
      key: "print",
      group: groups.issue,
      label: translate("label.print_download_pdf", "Print / Download PDF"),
      icon: "fa-print",
      shown: true,
    },
    {
      key: "eInvoiceJson",
      group: groups.gstFiling,
      label: translate("label.download_e_invoice_json", "E-invoice JSON (INV-01)"),
      icon: "fa-file-invoice",
      shown: gstInvoice,
    },
    {
      key: "eWayBillJson",
      group: groups.gstFiling,
      label: translate("label.download_e_way_bill_json", "E-way bill JSON (EWB-01)"),
      icon: "fa-truck-fast",
      shown: gstInvoice,
    },
    {
      key: "eWayBillTransport",
      group: groups.gstFiling,
      label: translate("label.e_way_bill_transport", "E-way bill"),
      icon: "fa-road",
      shown: gstInvoice,
    },
  ];
  return entries.filter((entry) => entry.shown).map(({ shown: _shown, ...entry }) => entry);
}

export type PurchaseImportKey =
  | "from-po"
  | "from-grn"
  | "ubl"
  | "gst-json"
  | "zugferd"
  | "pdf"
  | "lines"
  | "bank"
  | "peppol-inbox"
  | "email"
  | "gstr2b";

/** What an import entry does: open a dialog, pick a file of some types, send an event, or go to a page. */
export type PurchaseImportEffect =
  | { kind: "dialog"; dialog: "purchaseOrder" | "goodsReceipt" }
  | { kind: "file"; accept: string }
  | { kind: "event"; name: string }
  | { kind: "link"; to: string };

export type PurchaseImportAction = {
  key: PurchaseImportKey;
  group: string;
  label: string;
  icon: string;
  effect: PurchaseImportEffect;
};

export const linesImportEvent = "qv:open-lines-import";

/** "Import from file" of a new supplier invoice or purchase order. */
export function purchaseImportActions(
  documentType: string,
  regime: string | null,
  procureToPay: boolean,
): PurchaseImportAction[] {
  const purchase = documentType === "purchase";
  const effectiveRegime = regime || "vat_eu";
  const createFrom = translate("label.import_group_create_from", "Create from");
  const file = translate("label.import_group_file", "Upload a file");
  const elsewhere = translate("label.import_group_elsewhere", "Already in the app");
  const pdfAccept = ".pdf,application/pdf";
  const entries: Array<PurchaseImportAction & { shown: boolean }> = [
    {
      key: "from-po",
      group: createFrom,
      label: translate("label.import_from_purchase_order", "From a purchase order"),
      icon: "fa-file-import",
      effect: { kind: "dialog", dialog: "purchaseOrder" },
      shown: purchase,
    },
    {
      key: "from-grn",
      group: createFrom,
      label: translate("label.import_from_goods_receipt", "From a goods receipt"),
      icon: "fa-dolly",
      effect: { kind: "dialog", dialog: "goodsReceipt" },
      shown: purchase && procureToPay,
    },
    {
      key: "ubl",
      group: file,
      label: translate("label.import_ubl_xml", "UBL / Peppol e-invoice (XML)"),
      icon: "fa-file-code",
      effect: { kind: "file", accept: ".xml,text/xml,application/xml" },
      shown: true,
    },
    {
      key: "gst-json",
      group: file,
      label: translate("label.import_gst_einvoice_json", "GST e-invoice (JSON)"),
      icon: "fa-file-invoice",
      effect: { kind: "file", accept: ".json,application/json" },
      shown: regime === "gst_in",
    },
    {
      key: "zugferd",
      group: file,
      label: translate("label.import_zugferd", "ZUGFeRD / Factur-X / XRechnung PDF"),
      icon: "fa-file-pdf",
      effect: { kind: "file", accept: pdfAccept },
      shown: purchase && regime === "vat_eu",
    },
    {
      key: "pdf",
      group: file,
      label: translate("label.import_pdf", "PDF invoice"),
      icon: "fa-file-pdf",
      effect: { kind: "file", accept: pdfAccept },
      shown: purchase,
    },
    {
      key: "lines",
      group: file,
      label: translate("label.import_lines_csv_excel", "Lines from CSV / Excel"),
      icon: "fa-file-excel",
      effect: { kind: "event", name: linesImportEvent },
      shown: true,
    },
    {
      key: "bank",
      group: elsewhere,
      label: translate("label.import_from_bank_transaction", "From a bank transaction"),
      icon: "fa-building-columns",
      effect: { kind: "link", to: "/finance/bank-statements" },
      shown: purchase,
    },
    {
      key: "peppol-inbox",
      group: elsewhere,
      label: translate("label.import_peppol_inbox", "Peppol inbox"),
      icon: "fa-inbox",
      effect: { kind: "link", to: "/report/peppol-inbound" },
      shown: purchase && (peppolRegimes as readonly string[]).includes(effectiveRegime),
    },
    {
      key: "email",
      group: elsewhere,
      label: translate("label.import_email_inbox", "Bills inbox (forward by e-mail)"),
      icon: "fa-envelope-open-text",
      effect: { kind: "link", to: "/purchases/bill-inbox" },
      shown: purchase,
    },
    {
      key: "gstr2b",
      group: elsewhere,
      label: translate("label.import_gstr2b", "GSTR-2B check (GST portal)"),
      icon: "fa-landmark",
      effect: { kind: "link", to: "/report/gstr-2b" },
      shown: purchase && regime === "gst_in",
    },
  ];
  return entries.filter((entry) => entry.shown).map(({ shown: _shown, ...entry }) => entry);
}

/** Turns menu entries into the rows of the shared action menu. */
export function toMenuActions<T extends { key: string; group: string; label: string; icon: string }>(
  entries: readonly T[],
  choose: (entry: T) => void,
): RowAction[] {
  return entries.map((entry) => ({
    key: entry.key,
    group: entry.group,
    label: entry.label,
    icon: entry.icon,
    onClick: () => choose(entry),
  }));
}
