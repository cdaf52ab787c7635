/** The ledger-account form's values, all as the fields hold them. */
export type LedgerAccountValues = {
  code: string;
  description: string;
  codeAlias: string;
  codeReference: string;
  codeReferenceDescription: string;
  balanceSide: string;
  balanceType: string;
  ledgerAccountScheme: string;
  taxCode: string;
  typeCode: string;
  remark: string;
  excludeTaxListing: boolean;
  isBlocked: boolean;
  isDefault: boolean;
};

export type LedgerAccountBody = {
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
};

export const emptyLedgerAccount: LedgerAccountValues = {
  code: "",
  description: "",
  codeAlias: "",
  codeReference: "",
  codeReferenceDescription: "",
  balanceSide: "D",
  balanceType: "P",
  ledgerAccountScheme: "default",
  taxCode: "",
  typeCode: "",
  remark: "",
  excludeTaxListing: false,
  isBlocked: false,
  isDefault: false,
};

const orNull = (text: string): string | null => (text.trim() === "" ? null : text);

/** What create and change send: empty texts as null, the sides and scheme falling back to their defaults. */
export function ledgerAccountBody(values: LedgerAccountValues): LedgerAccountBody {
  const typeCode = values.typeCode.trim() === "" ? null : Number(values.typeCode);
  return {
    code: values.code,
    description: orNull(values.description),
    codeAlias: orNull(values.codeAlias),
    codeReference: orNull(values.codeReference),
    codeReferenceDescription: orNull(values.codeReferenceDescription),
    balanceSide: values.balanceSide === "C" ? "C" : "D",
    balanceType: values.balanceType === "B" ? "B" : "P",
    ledgerAccountScheme: values.ledgerAccountScheme.trim() === "" ? "default" : values.ledgerAccountScheme,
    taxCode: orNull(values.taxCode),
    typeCode: typeCode === null || Number.isNaN(typeCode) ? null : typeCode,
    remark: orNull(values.remark),
    excludeTaxListing: values.excludeTaxListing,
    isBlocked: values.isBlocked,
    isDefault: values.isDefault,
  };
}

export type TaxCodeValues = {
  taxCode: string;
  description: string;
  taxCountryCode: string;
  taxCodeType: string;
  taxTransactionType: string;
  isDefault: boolean;
  isPreferred: boolean;
  isBlocked: boolean;
};

export const emptyTaxCode: TaxCodeValues = {
  taxCode: "",
  description: "",
  taxCountryCode: "",
  taxCodeType: "",
  taxTransactionType: "",
  isDefault: false,
  isPreferred: false,
  isBlocked: false,
};

/** What a tax code's create and change send: empty texts as null. */
export function taxCodeBody(values: TaxCodeValues) {
  return {
    taxCode: values.taxCode,
    description: orNull(values.description),
    taxCountryCode: orNull(values.taxCountryCode),
    taxCodeType: orNull(values.taxCodeType),
    taxTransactionType: orNull(values.taxTransactionType),
    isDefault: values.isDefault,
    isPreferred: values.isPreferred,
    isBlocked: values.isBlocked,
  };
}

type Country = { value: string };

/**
 * The country a tax code's empty field takes once the choices are known: on a new code the
 * company's country, else the only offered one; on a stored code only the only offered one.
 */
export function defaultTaxCountry(
  current: string,
  countries: readonly Country[],
  companyCountry: string | null | undefined,
  isNew: boolean,
): string {
  if (current !== "") return current;
  if (isNew && companyCountry) return companyCountry;
  return countries.length === 1 ? (countries[0]?.value ?? "") : "";
}

/** Whether the chosen country is not the company's (known) country. */
export function isForeignTaxCountry(selected: string, companyCountry: string | null | undefined): boolean {
  return selected !== "" && !!companyCountry && selected !== companyCountry;
}
