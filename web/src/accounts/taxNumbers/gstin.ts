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
