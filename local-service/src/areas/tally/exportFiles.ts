import { xmlEscape } from "./tallyXml.js";

export type ExportParty = { name: string; role: "customer" | "supplier"; gstin: string | null };
export type ExportInvoice = {
  number: string;
  date: string;
  party: string;
  kind: "sales" | "purchase";
  amount: number;
};

const SALES_LEDGER = "Sales";
const PURCHASE_LEDGER = "Purchase";

function importEnvelope(report: string, messages: string[]): string {
  return [
    "<ENVELOPE>",
    "<HEADER><TALLYREQUEST>Import Data</TALLYREQUEST></HEADER>",
    "<BODY><IMPORTDATA>",
    `<REQUESTDESC><REPORTNAME>${report}</REPORTNAME></REQUESTDESC>`,
    "<REQUESTDATA>",
    ...messages.map((message) => `<TALLYMESSAGE>${message}</TALLYMESSAGE>`),
    "</REQUESTDATA>",
    "</IMPORTDATA></BODY>",
    "</ENVELOPE>",
    "",
  ].join("\n");
}

function ledger(name: string, parent: string, gstin: string | null = null): string {
  const escaped = xmlEscape(name);
  return (
    `<LEDGER NAME="${escaped}" ACTION="Create"><NAME>${escaped}</NAME><PARENT>${xmlEscape(parent)}</PARENT>` +
    (gstin === null ? "" : `<PARTYGSTIN>${xmlEscape(gstin)}</PARTYGSTIN>`) +
    "</LEDGER>"
  );
}

/** The masters file: the sales and purchase accounts, then every customer and supplier. */
export function mastersFile(parties: ExportParty[]): string {
  return importEnvelope("All Masters", [
    ledger(SALES_LEDGER, "Sales Accounts"),
    ledger(PURCHASE_LEDGER, "Purchase Accounts"),
    ...parties.map((party) =>
      ledger(party.name, party.role === "customer" ? "Sundry Debtors" : "Sundry Creditors", party.gstin),
    ),
  ]);
}

const amount = (value: number) => value.toFixed(2);

/**
 * The vouchers file: one voucher per final invoice and supplier invoice. The number is the
 * voucher's identity, so importing the file again alters those vouchers instead of adding them.
 */
export function vouchersFile(invoices: ExportInvoice[]): string {
  return importEnvelope(
    "Vouchers",
    invoices.map((invoice) => {
      const type = invoice.kind === "sales" ? "Sales" : "Purchase";
      const against = invoice.kind === "sales" ? SALES_LEDGER : PURCHASE_LEDGER;
      // Tally's sign: a debit is negative. The customer owes (debit), a supplier is owed (credit).
      const partySign = invoice.kind === "sales" ? -1 : 1;
      return [
        `<VOUCHER VCHTYPE="${type}" ACTION="Create">`,
        `<DATE>${invoice.date.replace(/-/g, "")}</DATE>`,
        `<VOUCHERTYPENAME>${type}</VOUCHERTYPENAME>`,
        `<VOUCHERNUMBER>${xmlEscape(invoice.number)}</VOUCHERNUMBER>`,
        `<PARTYLEDGERNAME>${xmlEscape(invoice.party)}</PARTYLEDGERNAME>`,
        `<ALLLEDGERENTRIES.LIST><LEDGERNAME>${xmlEscape(invoice.party)}</LEDGERNAME><AMOUNT>${amount(partySign * invoice.amount)}</AMOUNT></ALLLEDGERENTRIES.LIST>`,
        `<ALLLEDGERENTRIES.LIST><LEDGERNAME>${against}</LEDGERNAME><AMOUNT>${amount(-partySign * invoice.amount)}</AMOUNT></ALLLEDGERENTRIES.LIST>`,
        "</VOUCHER>",
      ].join("");
    }),
  );
}
