const alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/** Shape of a GSTIN: state, PAN, entity number, the letter Z and the check character. */
export const gstinPattern = /^[0-9]{2}[A-Z]{5}[0-9]{4}[A-Z][1-9A-Z]Z[0-9A-Z]$/;

/**
 * The check character of a GSTIN over its first 14 characters; "" when one of them lies outside
 * the alphabet of digits and capital letters, so that no 15th character can match it.
 */
export function gstinCheckCharacter(first14: string): string {
  let sum = 0;
  let factor = 2;
  for (let index = first14.length - 1; index >= 0; index -= 1) {
    const value = alphabet.indexOf(first14.charAt(index));
    if (value < 0) return "";
    const product = value * factor;
    sum += Math.floor(product / 36) + (product % 36);
    factor = factor === 2 ? 1 : 2;
  }
  return alphabet.charAt((36 - (sum % 36)) % 36);
}

/** Whether the first two characters name a GST state code: 01 to 38, 97 or 99. */
export function isGstinStateCode(code: string): boolean {
  if (!/^\d{2}$/.test(code)) return false;
  const value = Number(code);
  return (value >= 1 && value <= 38) || value === 97 || value === 99;
}

/** Whether a normalised GSTIN has the right shape, a known state and a matching check character. */
export function isValidGstin(gstin: string): boolean {
  return (
    gstinPattern.test(gstin) &&
    isGstinStateCode(gstin.slice(0, 2)) &&
    gstin.charAt(14) === gstinCheckCharacter(gstin.slice(0, 14))
  );
}

/** Blanks and hyphens removed, in capitals; null when nothing is left. */
export function normalizeGstin(value: string | null | undefined): string | null {
  const normal = (value ?? "").replace(/[\s-]/g, "").toUpperCase();
  return normal === "" ? null : normal;
}

function hasValidCheck(gstin: string): boolean {
  return gstinPattern.test(gstin) && gstin.charAt(14) === gstinCheckCharacter(gstin.slice(0, 14));
}

/** The state code of a well-formed, checked GSTIN when it is one of `knownCodes`; else null. */
export function gstinStateCode(
  value: string | null | undefined,
  knownCodes: Iterable<string>,
): string | null {
  const gstin = normalizeGstin(value);
  if (gstin === null || !hasValidCheck(gstin)) return null;
  const code = gstin.slice(0, 2);
  return new Set(knownCodes).has(code) ? code : null;
}

/** The 10-character PAN inside a well-formed, checked GSTIN; else null. */
export function panFromGstin(value: string | null | undefined): string | null {
  const gstin = normalizeGstin(value);
  return gstin !== null && hasValidCheck(gstin) ? gstin.slice(2, 12) : null;
}

/** The customer's state: from the GSTIN, else from the billing state's name; else null. */
export function customerStateCode(
  taxNumber: string | null | undefined,
  billingState: string | null | undefined,
  stateCodesByName: Readonly<Record<string, string>>,
): string | null {
  const fromGstin = gstinStateCode(taxNumber, Object.values(stateCodesByName));
  if (fromGstin !== null) return fromGstin;
  const name = (billingState ?? "").trim().toLowerCase();
  return name !== "" && Object.hasOwn(stateCodesByName, name) ? (stateCodesByName[name] ?? null) : null;
}

/** A supply within one state: both codes known and equal. */
export function isIntraStateSupply(
  supplierCode: string | null | undefined,
  customerCode: string | null | undefined,
): boolean {
  return Boolean(supplierCode) && Boolean(customerCode) && supplierCode === customerCode;
}
