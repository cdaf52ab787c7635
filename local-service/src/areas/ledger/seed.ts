/** The seeded chart of accounts and tax codes of a company, by its tax regime. */

export type Regime = "vat_eu" | "sales_us" | "gst_in";

export type StoredLedgerAccount = {
  id: number;
  code: string;
  description: string | null;
  codeAlias: string | null;
  codeReference: string | null;
  codeReferenceDescription: string | null;
  balanceSide: "D" | "C";
  balanceType: "P" | "B";
  ledgerAccountScheme: string;
  taxCode: string | null;
  typeCode: number | null;
  remark: string | null;
  excludeTaxListing: boolean;
  isBlocked: boolean;
  isDefault: boolean;
  createdOn: string;
};

export type TaxComponent = {
  id: number;
  rate: number;
  category: string;
  conditionLabel: string;
  era: "current" | "future" | "retired";
  dateStart: string | null;
  dateEnd: string | null;
};

export type LegalText = { id: number; isDefault: boolean; languageCode: string; legalText: string };
export type ReportSectionLink = { id: number; taxReportSectionId: string };

export type StoredTaxCode = {
  id: number;
  taxCode: string;
  description: string | null;
  taxCountryCode: string | null;
  taxCodeType: string | null;
  taxTransactionType: "S" | "P" | "B" | null;
  isDefault: boolean;
  isPreferred: boolean;
  isBlocked: boolean;
  createdOn: string;
  simple: boolean;
  components: TaxComponent[];
  legalTexts: LegalText[];
  reportSections: ReportSectionLink[];
};

export type Option = { value: string; label: string };

export const typeCodes: Option[] = [
  { value: "1", label: "Fixed assets" },
  { value: "2", label: "Current assets" },
  { value: "3", label: "Bank and cash" },
  { value: "4", label: "Receivables" },
  { value: "5", label: "Payables" },
  { value: "6", label: "Equity" },
  { value: "7", label: "Revenue" },
  { value: "8", label: "Cost of sales" },
  { value: "9", label: "Operating expenses" },
  { value: "10", label: "Tax" },
];

export const codeTypes: Option[] = [
  { value: "standard", label: "Standard rate" },
  { value: "reduced", label: "Reduced rate" },
  { value: "zero", label: "Zero rate" },
  { value: "exempt", label: "Exempt" },
  { value: "reverse", label: "Reverse charge" },
];

export const transactionTypes: Option[] = [
  { value: "S", label: "Sales" },
  { value: "P", label: "Procurement" },
  { value: "B", label: "Both" },
];

export const languages: Option[] = [
  { value: "en", label: "English" },
  { value: "nl", label: "Dutch" },
  { value: "de", label: "German" },
  { value: "fr", label: "French" },
];

/** A numbered line or header of the company's tax return. */
export type StoredReportSection = {
  id: number;
  code: string | null;
  lineNumber: number;
  description: string | null;
  headerText: string | null;
  isHeaderText: boolean;
  showTaxAmount: boolean;
  sumPerAccount: boolean;
  disableDetailsLink: boolean;
  isSystem: boolean;
};

/** The seeded return: one header, the system's sum lines and one section of the company's own. */
export function seedReportSections(): StoredReportSection[] {
  const line = (
    id: number,
    code: string | null,
    lineNumber: number,
    description: string,
    extra: Partial<StoredReportSection> = {},
  ): StoredReportSection => ({
    id,
    code,
    lineNumber,
    description,
    headerText: null,
    isHeaderText: false,
    showTaxAmount: true,
    sumPerAccount: false,
    disableDetailsLink: false,
    isSystem: true,
    ...extra,
  });
  return [
    line(6, null, 0, "Supplies in this country", {
      isHeaderText: true,
      headerText: "1 Supplies in this country",
    }),
    line(1, "1a", 1, "Supplies taxed at the standard rate"),
    line(2, "1b", 2, "Supplies taxed at the reduced rate"),
    line(3, "1e", 3, "Supplies taxed at 0% or not taxed", { showTaxAmount: false }),
    line(4, "2a", 4, "Reverse-charged supplies"),
    line(5, "5b", 5, "Input tax", { sumPerAccount: true }),
    line(7, "X1", 9, "Private use adjustments", { isSystem: false }),
  ];
}

/** The sections a tax code can be linked to: the sum lines, as code and text. */
export function reportSectionOptions(sections: readonly StoredReportSection[]): Option[] {
  return sections
    .filter((section) => !section.isHeaderText)
    .map((section) => ({
      value: String(section.id),
      label: [section.code, section.description].filter(Boolean).join(" "),
    }));
}

/** The countries whose codes a company of the regime may keep, and the company's own. */
export const regimeCountries: Record<Regime, { countries: Option[]; companyCountry: string }> = {
  vat_eu: {
    countries: [
      { value: "NL", label: "Netherlands" },
      { value: "BE", label: "Belgium" },
      { value: "DE", label: "Germany" },
    ],
    companyCountry: "NL",
  },
  sales_us: { countries: [{ value: "US", label: "United States" }], companyCountry: "US" },
  gst_in: { countries: [{ value: "IN", label: "India" }], companyCountry: "IN" },
};

const chart: Array<[code: string, description: string, side: "D" | "C", type: "P" | "B", typeCode: number]> =
  [
    ["0100", "Buildings", "D", "B", 1],
    ["0110", "Accumulated depreciation buildings", "C", "B", 1],
    ["0200", "Machinery and equipment", "D", "B", 1],
    ["0210", "Accumulated depreciation machinery", "C", "B", 1],
    ["0300", "Vehicles", "D", "B", 1],
    ["0400", "Office equipment", "D", "B", 1],
    ["0500", "Share capital", "C", "B", 6],
    ["0510", "Retained earnings", "C", "B", 6],
    ["0600", "Long-term loans", "C", "B", 5],
    ["1000", "Cash", "D", "B", 3],
    ["1100", "Bank current account", "D", "B", 3],
    ["1110", "Bank savings account", "D", "B", 3],
    ["1200", "Accounts receivable", "D", "B", 4],
    ["1210", "Doubtful debts provision", "C", "B", 4],
    ["1300", "Prepaid expenses", "D", "B", 2],
    ["1400", "Tax receivable", "D", "B", 10],
    ["1410", "Tax payable", "C", "B", 10],
    ["1420", "Tax settlement", "C", "B", 10],
    ["1500", "Wages payable", "C", "B", 5],
    ["1600", "Accounts payable", "C", "B", 5],
    ["1700", "Accrued liabilities", "C", "B", 5],
    ["1800", "Suspense account", "D", "B", 2],
    ["3000", "Inventory", "D", "B", 2],
    ["3100", "Work in progress", "D", "B", 2],
    ["4000", "Wages and salaries", "D", "P", 9],
    ["4100", "Social security costs", "D", "P", 9],
    ["4200", "Rent", "D", "P", 9],
    ["4300", "Energy", "D", "P", 9],
    ["4400", "Office supplies", "D", "P", 9],
    ["4500", "Marketing", "D", "P", 9],
    ["4600", "Travel", "D", "P", 9],
    ["4700", "Insurance", "D", "P", 9],
    ["4800", "Depreciation", "D", "P", 9],
    ["4900", "Bank charges", "D", "P", 9],
    ["7000", "Cost of sales", "D", "P", 8],
    ["7100", "Purchase discounts", "C", "P", 8],
    ["8000", "Revenue", "C", "P", 7],
    ["8100", "Revenue services", "C", "P", 7],
    ["8200", "Sales discounts", "D", "P", 7],
    ["9000", "Interest income", "C", "P", 7],
  ];

type CodeSeed = {
  taxCode: string;
  description: string;
  country: string;
  type: string;
  transaction: "S" | "P" | "B";
  /** One rate for a simple code, else the parts with their category and condition. */
  parts: number | Array<[rate: number, category: string, condition: string]>;
  isDefault?: boolean;
};

const regimeCodes: Record<Regime, CodeSeed[]> = {
  vat_eu: [
    {
      taxCode: "VAT21",
      description: "VAT 21%",
      country: "NL",
      type: "standard",
      transaction: "S",
      parts: 21,
      isDefault: true,
    },
    { taxCode: "VAT9", description: "VAT 9%", country: "NL", type: "reduced", transaction: "S", parts: 9 },
    { taxCode: "VAT0", description: "VAT 0%", country: "NL", type: "zero", transaction: "B", parts: 0 },
    {
      taxCode: "VAT21P",
      description: "Input VAT 21%",
      country: "NL",
      type: "standard",
      transaction: "P",
      parts: 21,
    },
    {
      taxCode: "VAT9P",
      description: "Input VAT 9%",
      country: "NL",
      type: "reduced",
      transaction: "P",
      parts: 9,
    },
    {
      taxCode: "RC",
      description: "Reverse charge",
      country: "NL",
      type: "reverse",
      transaction: "B",
      parts: 0,
    },
    {
      taxCode: "BE21",
      description: "Belgian VAT 21%",
      country: "BE",
      type: "standard",
      transaction: "S",
      parts: 21,
    },
    {
      taxCode: "DE19",
      description: "German VAT 19%",
      country: "DE",
      type: "standard",
      transaction: "S",
      parts: 19,
    },
  ],
  sales_us: [
    {
      taxCode: "NY-S",
      description: "New York sales tax",
      country: "US",
      type: "standard",
      transaction: "S",
      parts: 4,
      isDefault: true,
    },
    {
      taxCode: "NY-P",
      description: "New York purchase tax",
      country: "US",
      type: "standard",
      transaction: "P",
      parts: 4,
    },
    {
      taxCode: "EXEMPT",
      description: "Exempt sales",
      country: "US",
      type: "exempt",
      transaction: "B",
      parts: 0,
    },
    {
      taxCode: "NYC-S",
      description: "New York City sales tax",
      country: "US",
      type: "standard",
      transaction: "S",
      parts: [
        [4, "State", "Every sale in the state"],
        [4.5, "City", "Delivered inside New York City"],
      ],
    },
  ],
  gst_in: [
    {
      taxCode: "GST18",
      description: "GST 18%",
      country: "IN",
      type: "standard",
      transaction: "B",
      parts: [
        [9, "CGST", "Within the state"],
        [9, "SGST", "Within the state"],
      ],
      isDefault: true,
    },
    {
      taxCode: "IGST18",
      description: "IGST 18%",
      country: "IN",
      type: "standard",
      transaction: "B",
      parts: 18,
    },
    { taxCode: "GST5", description: "GST 5%", country: "IN", type: "reduced", transaction: "B", parts: 5 },
    { taxCode: "GST0", description: "GST exempt", country: "IN", type: "exempt", transaction: "B", parts: 0 },
  ],
};

const seededOn = "2026-01-02";

export function seedLedgerAccounts(regime: Regime): StoredLedgerAccount[] {
  const salesCode = regimeCodes[regime][0]?.taxCode ?? null;
  return chart.map(([code, description, side, type, typeCode], index) => ({
    id: index + 1,
    code,
    description,
    codeAlias: null,
    codeReference: null,
    codeReferenceDescription: null,
    balanceSide: side,
    balanceType: type,
    ledgerAccountScheme: "default",
    taxCode: typeCode === 7 ? salesCode : null,
    typeCode,
    remark: null,
    excludeTaxListing: false,
    isBlocked: false,
    isDefault: false,
    createdOn: seededOn,
  }));
}

/** Hands out component ids that stay unique across a company's codes. */
export type IdSource = () => number;

export function componentsOf(parts: CodeSeed["parts"], nextId: IdSource): TaxComponent[] {
  const list = typeof parts === "number" ? [[parts, "Rate", ""] as const] : parts;
  return list.map(([rate, category, conditionLabel]) => ({
    id: nextId(),
    rate,
    category,
    conditionLabel,
    era: "current",
    dateStart: null,
    dateEnd: null,
  }));
}

export function seedTaxCodes(regime: Regime, nextId: IdSource): StoredTaxCode[] {
  return regimeCodes[regime].map((seed, index) => ({
    id: index + 1,
    taxCode: seed.taxCode,
    description: seed.description,
    taxCountryCode: seed.country,
    taxCodeType: seed.type,
    taxTransactionType: seed.transaction,
    isDefault: seed.isDefault ?? false,
    isPreferred: false,
    isBlocked: false,
    createdOn: seededOn,
    simple: typeof seed.parts === "number",
    components: componentsOf(seed.parts, nextId),
    legalTexts:
      seed.type === "reverse"
        ? [
            {
              id: nextId(),
              isDefault: true,
              languageCode: "en",
              legalText: "VAT reverse-charged to the customer.",
            },
          ]
        : [],
    reportSections: [],
  }));
}
