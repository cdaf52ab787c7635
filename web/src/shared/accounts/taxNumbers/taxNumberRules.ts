import { isValidGstin } from "./gstin";

/** The verdict of a tax-number check and what it read out of a valid number. */
export type TaxCheckResult = {
  status: "valid" | "invalid" | "unchecked";
  normalised: string | null;
  message: string | null;
  derived: Record<string, string>;
};

export type TaxIdRule = {
  label: string;
  hasChecksum: boolean;
  check: (normalised: string, countryCode: string) => TaxCheckResult;
};

const valid = (normalised: string, derived: Record<string, string> = {}): TaxCheckResult => ({
  status: "valid",
  normalised,
  message: null,
  derived,
});

const invalid = (normalised: string, message: string): TaxCheckResult => ({
  status: "invalid",
  normalised,
  message,
  derived: {},
});

const unchecked = (normalised: string | null): TaxCheckResult => ({
  status: "unchecked",
  normalised,
  message: null,
  derived: {},
});

const digitsOf = (text: string): number[] => [...text].map(Number);

function checkGstin(number: string): TaxCheckResult {
  if (!isValidGstin(number)) {
    return invalid(
      number,
      "Enter a valid 15-character GSTIN (for example 27AAPFU0939F1ZV). Check for a mistyped character.",
    );
  }
  return valid(number, { pan: number.slice(2, 12), stateCode: number.slice(0, 2) });
}

function checkUkVat(number: string): TaxCheckResult {
  if (/^GD[0-4]\d{2}$/.test(number)) return valid(number, { series: "government-department" });
  if (/^HA[5-9]\d{2}$/.test(number)) return valid(number, { series: "health-authority" });
  if (!/^(\d{9}|\d{12})$/.test(number)) {
    return invalid(
      number,
      "A UK VAT number is 9 digits (or 12 for a branch registration), for example 980780684.",
    );
  }
  const digits = digitsOf(number);
  const weighted = [8, 7, 6, 5, 4, 3, 2].reduce(
    (sum, weight, index) => sum + weight * (digits[index] ?? 0),
    0,
  );
  const total = weighted + Number(number.slice(7, 9));
  if (total % 97 !== 0 && (total + 55) % 97 !== 0) {
    return invalid(
      number,
      "This UK VAT number fails its check digits — one character is probably mistyped or transposed.",
    );
  }
  return valid(number, number.length === 12 ? { branch: number.slice(9) } : {});
}

function checkAbn(number: string): TaxCheckResult {
  if (/^\d{9}$/.test(number)) {
    return invalid(
      number,
      "That looks like a 9-digit ACN. An ABN is 11 digits — the ACN appears at the end of it.",
    );
  }
  if (!/^\d{11}$/.test(number)) return invalid(number, "An ABN is 11 digits, for example 51 824 753 556.");
  const digits = digitsOf(number);
  digits[0] = (digits[0] ?? 0) - 1;
  const weights = [10, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19];
  const sum = weights.reduce((total, weight, index) => total + weight * (digits[index] ?? 0), 0);
  if (sum % 89 !== 0) {
    return invalid(number, "This ABN fails its check digits — one digit is probably mistyped or transposed.");
  }
  return valid(number);
}

function irdCheckDigit(base: number[], weights: number[]): number {
  const remainder = weights.reduce((sum, weight, index) => sum + weight * (base[index] ?? 0), 0) % 11;
  return remainder === 0 ? 0 : 11 - remainder;
}

function checkIrd(number: string): TaxCheckResult {
  if (!/^\d{8,9}$/.test(number))
    return invalid(number, "An IRD number is 8 or 9 digits, for example 49-091-850.");
  const value = Number(number);
  if (value < 10_000_000 || value > 150_000_000) {
    return invalid(number, "This is outside the range Inland Revenue issues IRD numbers from.");
  }
  const digits = digitsOf(number.padStart(9, "0"));
  const base = digits.slice(0, 8);
  let check = irdCheckDigit(base, [3, 2, 7, 6, 5, 4, 3, 2]);
  if (check === 10) check = irdCheckDigit(base, [7, 4, 3, 2, 5, 2, 7, 6]);
  if (check === 10 || check !== digits[8]) {
    return invalid(
      number,
      "This IRD number fails its check digit — one digit is probably mistyped or transposed.",
    );
  }
  return valid(number);
}

function luhnOk(digits: string): boolean {
  let sum = 0;
  [...digits].reverse().forEach((character, index) => {
    let digit = Number(character);
    if (index % 2 === 1) {
      digit *= 2;
      if (digit > 9) digit -= 9;
    }
    sum += digit;
  });
  return sum % 10 === 0;
}

function checkBusinessNumber(number: string): TaxCheckResult {
  const match = /^(\d{9})(?:([A-Z]{2})(\d{4}))?$/.exec(number);
  if (!match) {
    return invalid(
      number,
      "A Business Number is 9 digits, optionally with a program account such as RT0001 (for example 123456782RT0001).",
    );
  }
  const [, businessNumber = "", programCode, programAccount] = match;
  if (!luhnOk(businessNumber)) {
    return invalid(
      number,
      "This Business Number fails its check digit — one digit is probably mistyped or transposed.",
    );
  }
  const derived: Record<string, string> = { businessNumber };
  if (programCode !== undefined && programAccount !== undefined) {
    derived.programCode = programCode;
    derived.programAccount = programAccount;
    derived.isGstAccount = programCode === "RT" ? "yes" : "no";
  }
  return valid(number, derived);
}

const uenPatterns = [
  /^[0-9]{8}[A-Z]$/,
  /^(19|20)[0-9]{2}[0-9]{5}[A-Z]$/,
  /^[TSR][0-9]{2}[A-Z]{2}[0-9]{4}[A-Z]$/,
  /^M[0-9]{8}[A-Z]$/,
];

function checkUen(number: string): TaxCheckResult {
  if (uenPatterns.some((pattern) => pattern.test(number))) return valid(number);
  return invalid(number, "A Singapore UEN looks like 200312345A, 53212345B or T09LL0001B.");
}

function checkEin(number: string): TaxCheckResult {
  if (/^00\d{7}$/.test(number)) return invalid(number, "A tax registration number cannot begin with 00.");
  if (/^\d{9}$/.test(number)) return valid(number, { kind: "ein" });
  return unchecked(number);
}

/** VAT number patterns by VAT prefix; each must cover the whole number after the prefix. */
export const euVatPatterns: Readonly<Record<string, RegExp>> = {
  AT: /^U[A-Z\d]{8}$/,
  BE: /^[01]{1}\d{9}$/,
  BG: /^\d{9,10}$/,
  CY: /^\d{8}[A-Z]$/,
  CZ: /^\d{8,10}$/,
  DE: /^\d{9}$/,
  DK: /^(\d{2} ?){3}\d{2}$/,
  EE: /^\d{9}$/,
  EL: /^\d{9}$/,
  ES: /^(?:[A-Z]\d{7}[A-Z]|\d{8}[A-Z]|[A-Z]\d{8})$/,
  FI: /^\d{8}$/,
  FR: /^([A-Z0-9]{2})\d{9}$/,
  HR: /^\d{11}$/,
  HU: /^\d{8}$/,
  IE: /^(?:[A-Z\d]{8}|[A-Z\d]{9})$/,
  IT: /^\d{11}$/,
  LT: /^(\d{9}|\d{12})$/,
  LU: /^\d{8}$/,
  LV: /^\d{11}$/,
  MT: /^\d{8}$/,
  NL: /^\d{9}B\d{2}$/,
  PL: /^\d{10}$/,
  PT: /^\d{9}$/,
  RO: /^\d{2,10}$/,
  SE: /^\d{12}$/,
  SI: /^\d{8}$/,
  SK: /^\d{10}$/,
};

const euCountries = [
  "AT",
  "BE",
  "BG",
  "HR",
  "CY",
  "CZ",
  "DK",
  "EE",
  "FI",
  "FR",
  "DE",
  "GR",
  "HU",
  "IE",
  "IT",
  "LV",
  "LT",
  "LU",
  "MT",
  "NL",
  "PL",
  "PT",
  "RO",
  "SK",
  "SI",
  "ES",
  "SE",
];

/** The VAT prefix of an EU country: its code, except Greece's EL. */
export function vatPrefixFor(countryCode: string): string {
  return countryCode === "GR" ? "EL" : countryCode;
}

function checkEuVat(number: string, countryCode: string): TaxCheckResult {
  const prefix = vatPrefixFor(countryCode);
  const hasPrefix = number.startsWith(prefix) || number.startsWith(countryCode);
  const rest = hasPrefix && number.length > 2 ? number.slice(2) : number;
  const pattern = Object.hasOwn(euVatPatterns, prefix) ? euVatPatterns[prefix] : undefined;
  if (rest === "" || pattern === undefined || !pattern.test(rest)) {
    return invalid(rest, `This does not match the VAT number format for ${countryCode}.`);
  }
  return valid(rest, { vatPrefix: prefix });
}

const euVatRule: TaxIdRule = { label: "VAT number", hasChecksum: false, check: checkEuVat };

/** The tax-number rule of each country that has one. */
export const taxIdRules: Readonly<Record<string, TaxIdRule>> = {
  IN: { label: "GSTIN", hasChecksum: true, check: checkGstin },
  GB: { label: "VAT registration number", hasChecksum: true, check: checkUkVat },
  AU: { label: "ABN", hasChecksum: true, check: checkAbn },
  NZ: { label: "IRD number", hasChecksum: true, check: checkIrd },
  CA: { label: "Business Number (GST/HST)", hasChecksum: true, check: checkBusinessNumber },
  SG: { label: "UEN / GST registration number", hasChecksum: false, check: checkUen },
  US: { label: "EIN / state tax registration", hasChecksum: false, check: checkEin },
  ...Object.fromEntries(euCountries.map((country) => [country, euVatRule])),
};

const countryOf = (countryCode: string | null | undefined): string =>
  (countryCode ?? "").trim().toUpperCase();

/** The number as the checks read it: upper case, without separators or the country code in front. */
export function normalizeTaxNumber(
  number: string | null | undefined,
  countryCode: string | null | undefined,
): string | null {
  let text = (number ?? "").toUpperCase().replace(/[\s./-]+/g, "");
  if (text === "") return null;
  const country = countryOf(countryCode);
  if (country.length === 2 && text.startsWith(country) && text.length > 2) text = text.slice(2);
  return text === "" ? null : text;
}

/** The rule of a country, or null when the code is empty or the country has none. */
export function taxIdRuleFor(countryCode: string | null | undefined): TaxIdRule | null {
  const country = countryOf(countryCode);
  if (country === "" || !Object.hasOwn(taxIdRules, country)) return null;
  return taxIdRules[country] ?? null;
}

/** Checks a tax number against its country's rule; a country without one accepts it as typed. */
export function validateTaxNumber(
  number: string | null | undefined,
  countryCode: string | null | undefined,
): TaxCheckResult {
  const normalised = normalizeTaxNumber(number, countryCode);
  if (normalised === null) return unchecked(null);
  const rule = taxIdRuleFor(countryCode);
  if (rule === null) return unchecked(normalised);
  return rule.check(normalised, countryOf(countryCode));
}
