// What the document editor chooses from: tax codes, terms, designs, price lists, and what new
// documents are started from (a bank transaction, hours).

export type TaxCode = {
  id: string;
  label: string;
  code: string;
  percentage: number;
  taxCodeType: string;
  legalText?: string;
  /** Offered only to companies under India's GST. */
  gstOnly?: boolean;
};

export const taxCodes: TaxCode[] = [
  { id: "0", label: "0% exempt", code: "V0", percentage: 0, taxCodeType: "vat" },
  { id: "9", label: "9% reduced", code: "V9", percentage: 9, taxCodeType: "vat" },
  { id: "21", label: "21% standard", code: "V21", percentage: 21, taxCodeType: "vat" },
  {
    id: "eu",
    label: "EU reverse charge",
    code: "VEU",
    percentage: 0,
    taxCodeType: "vat_reverse_eu",
    legalText: "VAT reverse charged: the customer accounts for the VAT (Article 196, Directive 2006/112/EC).",
  },
  { id: "g5", label: "GST 5%", code: "G5", percentage: 5, taxCodeType: "gst", gstOnly: true },
  { id: "g12", label: "GST 12%", code: "G12", percentage: 12, taxCodeType: "gst", gstOnly: true },
  { id: "g18", label: "GST 18%", code: "G18", percentage: 18, taxCodeType: "gst", gstOnly: true },
];

export const taxRateOf = (taxCodeId: unknown): number =>
  taxCodes.find((code) => code.id === taxCodeId)?.percentage ?? 0;

export type PriceList = {
  id: string;
  name: string;
  currency: string | null;
  prices: Record<string, string>;
  discount: number;
  /** True: the discount is an amount. */
  discountType: boolean;
};

export const priceLists: PriceList[] = [
  {
    id: "1",
    name: "Wholesale",
    currency: "EUR",
    prices: { "2": "120.00" },
    discount: 10,
    discountType: false,
  },
  { id: "2", name: "Friends and family", currency: null, prices: {}, discount: 5, discountType: true },
];

/** The price list an account buys on. */
export const accountPriceLists: Record<number, string> = { 1: "1" };

export type DesignSettings = {
  documentSettings: Record<string, boolean>;
  documentLabels: Record<string, string | null>;
  emailOpened: boolean;
  emailDelivered: boolean;
  flexFieldDomains: Record<string, string | null>;
  documentDesign: Record<string, unknown>;
};

export const designs: Array<{ id: string; name: string; settings: DesignSettings }> = [
  {
    id: "1",
    name: "Classic",
    settings: {
      documentSettings: { showDocumentNumber: true, showDateDocument: true, showPageNumber: true },
      documentLabels: {},
      emailOpened: true,
      emailDelivered: false,
      flexFieldDomains: { customSelectField1: "regions" },
      documentDesign: { name: "Classic", font: "Inter", columnOrder: ["description", "quantity", "price"] },
    },
  },
  {
    id: "2",
    name: "Modern",
    settings: {
      documentSettings: { showDocumentNumber: true, showCurrencySymbol: true },
      documentLabels: { documentName: "Bill" },
      emailOpened: false,
      emailDelivered: true,
      flexFieldDomains: { customSelectField1: "channels" },
      documentDesign: { name: "Modern", font: "Inter" },
    },
  },
];

export const currencies: Record<string, string> = {
  EUR: "Euro",
  USD: "US dollar",
  GBP: "Pound sterling",
  INR: "Indian rupee",
};

/** Units of one currency in another. */
export const currencyRates: Record<string, number> = {
  "EUR:USD": 1.1,
  "USD:EUR": 0.9091,
  "EUR:GBP": 0.85,
  "GBP:EUR": 1.1765,
  "EUR:INR": 90,
  "INR:EUR": 0.0111,
};

export const languages = [
  { value: "en", label: "English" },
  { value: "nl", label: "Dutch" },
  { value: "de", label: "German" },
];

export const paymentMethods = [
  { value: "bank_transfer", label: "Bank transfer" },
  { value: "cash", label: "Cash" },
  { value: "credit_card", label: "Credit card" },
];

export const units = [
  { id: "1", code: "pcs", label: "Pieces" },
  { id: "2", code: "h", label: "Hours" },
  { id: "3", code: "kg", label: "Kilograms" },
];

export const ledgerAccounts = [
  { id: "8000", code: "8000", name: "Revenue" },
  { id: "8100", code: "8100", name: "Revenue services" },
  { id: "4000", code: "4000", name: "Purchases" },
];

export const customSelectboxChoices = {
  regions: [
    { value: "north", label: "North" },
    { value: "south", label: "South" },
  ],
  channels: [
    { value: "web", label: "Web shop" },
    { value: "store", label: "Store" },
  ],
};

export const gstStates = {
  supplierStateCode: "27",
  stateCodesByName: { maharashtra: "27", karnataka: "29", "tamil nadu": "33", delhi: "07", gujarat: "24" },
};

/** Hours booked for a customer, invoiced from the timesheet. */
export type TimesheetEntry = {
  id: number;
  accountId: number;
  date: string;
  description: string;
  hours: number;
  rate: number;
  project: string;
};

export const timesheetEntries: TimesheetEntry[] = [
  {
    id: 301,
    accountId: 1,
    date: "2026-11-03",
    description: "Design review",
    hours: 2.5,
    rate: 80,
    project: "Shop",
  },
  {
    id: 302,
    accountId: 1,
    date: "2026-11-04",
    description: "Implementation",
    hours: 6,
    rate: 80,
    project: "Shop",
  },
  {
    id: 303,
    accountId: 1,
    date: "2026-11-05",
    description: "Training",
    hours: 3,
    rate: 60,
    project: "Intranet",
  },
];
