export type Regime =
  "vat_eu" | "vat_gulf" | "gst_in" | "gst" | "sst_my" | "consumption_jp" | "sales_us" | "no_tax";

export type SecondaryNumber = "coc" | "cin" | "registration" | "none";

export type RegimeExtra = { key: string; label: string; placeholder: string; help: string };

/** Labels of an organisation's numbers under one tax regime (plain English). */
export type RegimeProfile = {
  regime: Regime;
  taxNumberLabel: string | null;
  taxNumberHelp?: string;
  secondary: SecondaryNumber;
  secondaryLabel: string;
  secondaryHelp?: string;
  showEuVat: boolean;
  extras?: RegimeExtra[];
  legalForms?: string[];
};

const profiles: Record<Regime, RegimeProfile> = {
  vat_eu: {
    regime: "vat_eu",
    taxNumberLabel: "Tax number",
    secondary: "coc",
    secondaryLabel: "CoC number",
    showEuVat: true,
  },
  vat_gulf: {
    regime: "vat_gulf",
    taxNumberLabel: "VAT number (TRN)",
    secondary: "none",
    secondaryLabel: "",
    showEuVat: false,
  },
  gst_in: {
    regime: "gst_in",
    taxNumberLabel: "GST number (GSTIN)",
    taxNumberHelp: "Optional — leave empty if the business is not GST-registered.",
    secondary: "cin",
    secondaryLabel: "CIN / LLPIN / Firm registration no.",
    secondaryHelp:
      "Companies have a CIN, LLPs an LLPIN, registered partnerships a firm registration number. Sole proprietorships leave this empty.",
    showEuVat: false,
    extras: [
      {
        key: "pan",
        label: "PAN",
        placeholder: "AAAAA9999A",
        help: "Every business has one — filled automatically from the GSTIN when present.",
      },
      {
        key: "tan",
        label: "TAN",
        placeholder: "AAAA99999A",
        help: "Only if the business deducts tax at source (TDS) — payroll, contractor or rent payments.",
      },
    ],
    legalForms: [
      "Sole proprietorship",
      "Partnership firm",
      "Limited liability partnership (LLP)",
      "Private limited company",
      "Public limited company",
      "One person company (OPC)",
      "Hindu undivided family (HUF)",
      "Trust / Society / Section 8 company",
    ],
  },
  gst: {
    regime: "gst",
    taxNumberLabel: "GST number",
    secondary: "none",
    secondaryLabel: "",
    showEuVat: false,
  },
  sst_my: {
    regime: "sst_my",
    taxNumberLabel: "SST number",
    secondary: "registration",
    secondaryLabel: "Company registration no. (SSM)",
    showEuVat: false,
  },
  consumption_jp: {
    regime: "consumption_jp",
    taxNumberLabel: "Corporate Number",
    secondary: "none",
    secondaryLabel: "",
    showEuVat: false,
  },
  sales_us: {
    regime: "sales_us",
    taxNumberLabel: "Tax ID (EIN)",
    secondary: "none",
    secondaryLabel: "",
    showEuVat: false,
  },
  no_tax: {
    regime: "no_tax",
    taxNumberLabel: null,
    secondary: "registration",
    secondaryLabel: "Company registration no.",
    showEuVat: false,
  },
};

function isRegime(value: unknown): value is Regime {
  return typeof value === "string" && Object.prototype.hasOwnProperty.call(profiles, value);
}

/** The profile of a regime; `vat_eu`'s for a missing or unrecognised one. */
export function getRegimeProfile(regime: string | null | undefined): RegimeProfile {
  return isRegime(regime) ? profiles[regime] : profiles.vat_eu;
}

const countryRegimes: Record<string, Regime> = {
  IN: "gst_in",
  US: "sales_us",
  MY: "sst_my",
  JP: "consumption_jp",
  KY: "no_tax",
  VG: "no_tax",
  BM: "no_tax",
  AI: "no_tax",
  AU: "gst",
  NZ: "gst",
  SG: "gst",
  CA: "gst",
  AE: "vat_gulf",
  SA: "vat_gulf",
  BH: "vat_gulf",
  OM: "vat_gulf",
};

function countryCode(country: string | null | undefined): string {
  return (country ?? "").trim().toUpperCase();
}

/** The regime a country's organisations fall under; `vat_eu` for every country not listed. */
export function regimeOfCountry(country: string | null | undefined): Regime {
  return countryRegimes[countryCode(country)] ?? "vat_eu";
}

export function isCountryInRegime(
  country: string | null | undefined,
  regime: string | null | undefined,
): boolean {
  if (countryCode(country) === "") return true;
  return regimeOfCountry(country) === (regime || "vat_eu");
}

const representativeCountries = ["IN", "US", "MY", "JP"];

/** The country whose tax rules apply: the given one when it belongs to the regime, else the regime's own country. */
export function getTaxCountry(
  regime: string | null | undefined,
  country: string | null | undefined,
): string | null {
  const code = countryCode(country);
  if (code !== "" && isCountryInRegime(code, regime)) return code;
  return representativeCountries.find((candidate) => regimeOfCountry(candidate) === regime) ?? null;
}
