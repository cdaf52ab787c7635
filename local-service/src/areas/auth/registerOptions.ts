/** What the registration and onboarding pages offer: countries, their tax setups and defaults. */
export const countries = [
  { value: "NL", label: "Netherlands", preferred: true },
  { value: "IN", label: "India", preferred: true },
  { value: "US", label: "United States", preferred: true },
  { value: "BE", label: "Belgium", preferred: false },
  { value: "DE", label: "Germany", preferred: false },
  { value: "BR", label: "Brazil", preferred: false },
];

export const currencies = [
  { value: "EUR", label: "Euro (EUR)" },
  { value: "INR", label: "Indian rupee (INR)" },
  { value: "USD", label: "US dollar (USD)" },
  { value: "BRL", label: "Brazilian real (BRL)" },
];

export const registerLanguages = [
  { value: "en", label: "English" },
  { value: "nl", label: "Nederlands" },
  { value: "de", label: "Deutsch" },
  { value: "hi", label: "हिन्दी" },
];

export const industryChoices = [
  { value: "wholesale", label: "Wholesale" },
  { value: "retail", label: "Retail" },
  { value: "manufacturing", label: "Manufacturing" },
  { value: "services", label: "Services" },
];

export const taxSystems: Record<
  string,
  {
    regime: string;
    system: string;
    codes: number;
    rates: number[];
    hasReturnLayout: boolean;
    fallback: boolean;
  }
> = {
  NL: {
    regime: "vat_eu",
    system: "VAT",
    codes: 3,
    rates: [0, 9, 21],
    hasReturnLayout: true,
    fallback: false,
  },
  BE: {
    regime: "vat_eu",
    system: "VAT",
    codes: 4,
    rates: [0, 6, 12, 21],
    hasReturnLayout: true,
    fallback: false,
  },
  DE: {
    regime: "vat_eu",
    system: "VAT",
    codes: 3,
    rates: [0, 7, 19],
    hasReturnLayout: true,
    fallback: false,
  },
  IN: {
    regime: "gst_in",
    system: "GST",
    codes: 5,
    rates: [0, 5, 12, 18, 28],
    hasReturnLayout: true,
    fallback: false,
  },
  US: {
    regime: "sales_us",
    system: "Sales Tax",
    codes: 1,
    rates: [0],
    hasReturnLayout: false,
    fallback: false,
  },
  BR: {
    regime: "vat_eu",
    system: "VAT",
    codes: 3,
    rates: [0, 10, 20],
    hasReturnLayout: false,
    fallback: true,
  },
};

export const taxTerms: Record<string, string> = { vat_eu: "VAT", gst_in: "GST", sales_us: "Sales tax" };

export const stateRequiredCountries = ["IN", "US"];

export const countryDefaults: Record<string, { currency: string; language: string }> = {
  NL: { currency: "EUR", language: "nl" },
  BE: { currency: "EUR", language: "nl" },
  DE: { currency: "EUR", language: "de" },
  IN: { currency: "INR", language: "hi" },
  US: { currency: "USD", language: "en" },
  BR: { currency: "BRL", language: "en" },
};

/** Statutory statewide sales-tax rates in percent. */
export const stateTaxRates: Record<string, Record<string, number>> = {
  US: { California: 7.25, Georgia: 4, "New York": 4, Texas: 6.25, Washington: 6.5 },
  IN: {},
};
