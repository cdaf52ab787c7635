/** How a bank account is written in one country: the account number field and the routing code. */
export type BankFormat = {
  countryCode: string;
  accountLabelKey: string;
  accountLabel: string;
  usesIban: boolean;
  routingLabelKey: string | null;
  routingLabel: string | null;
  routingPattern: RegExp | null;
  routingChecksum: boolean;
  routingExample: string | null;
};

type RoutingCodeRule = Partial<
  Pick<
    BankFormat,
    "routingLabelKey" | "routingLabel" | "routingPattern" | "routingChecksum" | "routingExample"
  >
>;

/** Countries whose accounts are written as an IBAN. */
export const ibanCountries: readonly string[] = [
  "AT",
  "BE",
  "BG",
  "CH",
  "CY",
  "CZ",
  "DE",
  "DK",
  "EE",
  "ES",
  "FI",
  "FR",
  "GR",
  "HR",
  "HU",
  "IE",
  "IS",
  "IT",
  "LI",
  "LT",
  "LU",
  "LV",
  "MT",
  "NL",
  "NO",
  "PL",
  "PT",
  "RO",
  "SE",
  "SI",
  "SK",
];

/** Countries with a national routing code, each laid over the default format. */
export const routingCodeRules: Readonly<Record<string, RoutingCodeRule>> = {
  US: {
    routingLabelKey: "label.bank_routing_number",
    routingLabel: "Routing number (ABA)",
    routingPattern: /^\d{9}$/,
    routingChecksum: true,
    routingExample: "021000021",
  },
  GB: {
    routingLabelKey: "label.bank_sort_code",
    routingLabel: "Sort code",
    routingPattern: /^\d{6}$/,
    routingExample: "203053",
  },
  AU: {
    routingLabelKey: "label.bank_bsb",
    routingLabel: "BSB",
    routingPattern: /^\d{6}$/,
    routingExample: "062000",
  },
  IN: {
    routingLabelKey: "label.bank_ifsc",
    routingLabel: "IFSC code",
    routingPattern: /^[A-Z]{4}0[A-Z0-9]{6}$/,
    routingExample: "HDFC0000123",
  },
  CA: {
    routingLabelKey: "label.bank_transit_institution",
    routingLabel: "Transit & institution number",
    routingPattern: /^\d{8}$/,
    routingExample: "00002002",
  },
  NZ: {},
};

function defaultFormat(countryCode: string): BankFormat {
  return {
    countryCode,
    accountLabelKey: "label.account_number",
    accountLabel: "Account number",
    usesIban: false,
    routingLabelKey: null,
    routingLabel: null,
    routingPattern: null,
    routingChecksum: false,
    routingExample: null,
  };
}

/** The bank format of a country; IBAN countries win over the routing table. */
export function resolveBankFormat(countryCode: string | null | undefined): BankFormat {
  const code = (countryCode ?? "").trim().toUpperCase();
  const format = defaultFormat(code);
  if (ibanCountries.includes(code)) {
    return {
      ...format,
      accountLabelKey: "label.pdf_bank_account_number",
      accountLabel: "IBAN",
      usesIban: true,
    };
  }
  const rule = Object.hasOwn(routingCodeRules, code) ? routingCodeRules[code] : undefined;
  return rule ? { ...format, ...rule } : format;
}

/** A routing code without spaces, tabs, dots, hyphens and slashes, upper-cased. */
export function normalizeRoutingCode(code: string | null | undefined): string {
  return (code ?? "").replace(/[ \t./-]/g, "").toUpperCase();
}

const abaWeights = [3, 7, 1, 3, 7, 1, 3, 7, 1];

/** Whether a 9-digit ABA routing number carries a correct check digit. */
export function abaCheckDigitOk(digits: string): boolean {
  if (!/^\d{9}$/.test(digits)) return false;
  const sum = [...digits].reduce(
    (total, digit, index) => total + Number(digit) * (abaWeights[index] ?? 0),
    0,
  );
  return sum % 10 === 0;
}

/** The routing label as it reads inside a sentence; a label opening with capitals keeps them. */
function labelInSentence(label: string): string {
  if (/^[A-Z]{2,}/.test(label)) return label;
  return label.charAt(0).toLowerCase() + label.slice(1);
}

/** The message to show under a routing-code field, or null when there is nothing to say. */
export function validateRoutingCode(
  code: string | null | undefined,
  countryCode: string | null | undefined,
): string | null {
  const normalised = normalizeRoutingCode(code);
  if (normalised === "") return null;
  const format = resolveBankFormat(countryCode);
  if (format.routingPattern === null) return null;
  const label = labelInSentence(format.routingLabel ?? "");
  if (!format.routingPattern.test(normalised)) {
    return `This does not match the ${label} format for ${format.countryCode}.`;
  }
  if (format.routingChecksum && !abaCheckDigitOk(normalised)) {
    return `This ${label} fails its check digit — one character is mistyped.`;
  }
  return null;
}
