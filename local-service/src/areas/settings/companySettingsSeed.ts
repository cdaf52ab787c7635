import { currencies } from "../auth/store.js";

type Choice = { value: string; label: string };

const choices = (entries: Record<string, string>): Choice[] =>
  Object.entries(entries).map(([value, label]) => ({ value, label }));

export const taxRegimeNames: Record<string, string> = {
  vat_eu: "VAT (EU)",
  vat_gulf: "VAT (Gulf / GCC)",
  gst_in: "GST (India)",
  gst: "GST",
  sst_my: "SST (Malaysia)",
  consumption_jp: "Consumption Tax (Japan)",
  sales_us: "Sales Tax (US)",
  no_tax: "No consumption tax",
};

const months = [
  "January",
  "February",
  "March",
  "April",
  "May",
  "June",
  "July",
  "August",
  "September",
  "October",
  "November",
  "December",
];

/** The choices of every select on the company settings form; the ledger scheme only for NL. */
export function settingsOptions(countryCode: string): Record<string, Choice[]> {
  return {
    documentNamePdf: choices({
      number: "Document number",
      type_number: "Document type and number",
      account_number: "Customer name and number",
    }),
    documentDateFormat: choices({ "d-m-Y": "31-12-2026", "m/d/Y": "12/31/2026", "Y-m-d": "2026-12-31" }),
    stockDocumentTypes: choices({
      invoice: "Invoice",
      deliveryNote: "Delivery note",
      creditNote: "Credit note",
      bill: "Bill",
    }),
    startWeekOn: choices({ monday: "Monday", sunday: "Sunday" }),
    taxRegime: choices(taxRegimeNames),
    currencyCode: currencies,
    defaultPaymentMethod: choices({ bank_transfer: "Bank transfer", cash: "Cash", card: "Card" }),
    ledgerAccountScheme:
      countryCode === "NL" ? choices({ rgs: "Reference scheme (RGS)", own: "Own scheme" }) : [],
    taxType: choices({ target: "Target taxation", actual: "Actual taxation" }),
    taxPeriod: choices({ month: "Monthly", quarter: "Quarterly", year: "Yearly" }),
    ublProtocol: choices({ peppol: "Peppol BIS 3", xrechnung: "XRechnung", none: "None" }),
    priceDecimals: choices({ "2": "2", "3": "3", "4": "4" }),
    fiscalYearStart: months.map((label, index) => ({ value: String(index + 1), label })),
    calcLineDiscountScope: choices({ per_unit: "Per unit", per_line: "Per line" }),
    calcTaxBasis: choices({ line: "Per line", total: "Over the document total" }),
    projectDefaultInvoiceMethod: choices({ hours: "Hours worked", fixed: "Fixed price" }),
    projectDefaultBudgetType: choices({ none: "No budget", hours: "Hours", amount: "Amount" }),
    passwordStrengthRequired: choices({ weak: "Weak", medium: "Medium", strong: "Strong" }),
  };
}

/** A company's settings as registration leaves them. */
export function defaultSettingsValues(company: {
  taxRegime: string;
  currency: string | null;
}): Record<string, unknown> {
  return {
    documentNamePdf: "type_number",
    documentDateFormat: "",
    sequenceManualModify: false,
    showReportsMenu: true,
    productToStore: true,
    stockTracking: false,
    stockDocumentTypes: ["invoice"],
    shipmentTracking: false,
    startWeekOn: "monday",
    taxRegime: company.taxRegime,
    hostingRegion: "eu",
    currencyCode: company.currency ?? "EUR",
    defaultPaymentMethod: "bank_transfer",
    showLedgerAccountZeroAmount: false,
    showLedgerAccountCodeNumber: true,
    ledgerAccountScheme: null,
    taxType: "target",
    taxPeriod: "quarter",
    taxAuthority: "",
    ublProtocol: "peppol",
    ublIsActive: false,
    priceDecimals: 2,
    fiscalYearStart: "1",
    priceIncludedTax: false,
    taxReverseIsEnabled: false,
    calcLineDiscountScope: "per_unit",
    calcTaxBasis: "line",
    calcShippingTaxable: true,
    calcDiscountBeforeTax: true,
    projectDefaultInvoiceMethod: "hours",
    projectDefaultBudgetType: "none",
    projectDefaultTariffProfit: 75,
    projectDefaultTariffCost: null,
    p2pPriceToleranceAbsolute: null,
    p2pPriceTolerancePercent: "2",
    documentCopySettings: {
      internalText: false,
      emailTemplate: true,
      customFields: true,
      documentTerm: true,
      paymentTerm: true,
      deliveryTerm: true,
      documentReminder: false,
      billingAddress: true,
      shippingAddress: true,
      documentLines: true,
      relatedDocument: true,
      attachments: false,
    },
    sessionTimeoutMinutes: 60,
    passwordStrengthRequired: "medium",
    passwordExpiry: false,
    passwordExpiryDays: 90,
    impersonate: false,
  };
}
