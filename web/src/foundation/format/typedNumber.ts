// Numbers as the user types them: in their own separators (1.250,00 or 1,250.00), a plain point
// decimal as well, digits of any script. Nothing is guessed: a text that is not clearly one number
// is refused, so that a field can say so instead of saving something else.

import { translate } from "../i18n/i18n";
import { getUserSettings } from "../preferences/userSettings";

export type NumberSeparators = { decimal: string; thousand: string };

/** What a typed text holds: nothing, a number (also as a plain point-decimal text), or no number. */
export type TypedNumber =
  { kind: "empty" } | { kind: "number"; value: number; text: string } | { kind: "invalid" };

/** The user's separators, with the defaults "." and "," until their settings are loaded. */
export function userSeparators(): NumberSeparators {
  const settings = getUserSettings();
  return { decimal: settings?.separatorDecimal || ".", thousand: settings?.separatorThousand ?? "," };
}

// The first code point of each run of ten decimal digits outside ASCII that people type in fields.
const digitZeros = [
  0x0660, 0x06f0, 0x07c0, 0x0966, 0x09e6, 0x0a66, 0x0ae6, 0x0b66, 0x0be6, 0x0c66, 0x0ce6, 0x0d66, 0x0de6,
  0x0e50, 0x0ed0, 0x0f20, 0x1040, 0x1090, 0x17e0, 0x1810, 0x1946, 0x19d0, 0x1b50, 0x1bb0, 0x1c40, 0x1c50,
  0xa620, 0xa8d0, 0xa900, 0xa9d0, 0xaa50, 0xabf0, 0xff10,
];

function asciiDigit(char: string): string | null {
  if (char >= "0" && char <= "9") return char;
  const code = char.codePointAt(0) ?? 0;
  const zero = digitZeros.find((start) => code >= start && code < start + 10);
  return zero === undefined ? null : String(code - zero);
}

const spaces = /[\s\u00a0\u2007\u2009\u202f]/;
const minusSigns = new Set(["-", "\u2212", "\u2012", "\u2013"]);

/** Whether `whole` is digits grouped by `separator` in threes: 1.250.000, never 12.50 or 0.500. */
function isGrouped(parts: string[]): boolean {
  const [first = "", ...rest] = parts;
  if (rest.length === 0) return false;
  if (!/^[1-9]\d{0,2}$/.test(first)) return false;
  return rest.every((part) => /^\d{3}$/.test(part));
}

/**
 * Reads a typed number. The user's decimal separator is the decimal point and their thousands
 * separator (and any blank) groups digits in threes; a point is also read as the decimal point
 * where it cannot be the user's grouping (10.05, -0.5, .5 for a user who writes 1.250,00). A minus
 * sign may lead. Anything else (letters, exponents, a separator in the wrong place) is refused.
 */
export function parseTypedNumber(text: string, separators: NumberSeparators = userSeparators()): TypedNumber {
  let rest = text.trim();
  if (rest === "") return { kind: "empty" };
  let sign = "";
  const first = rest[0] ?? "";
  if (minusSigns.has(first) || first === "+") {
    sign = first === "+" ? "" : "-";
    rest = rest.slice(1).trimStart();
  }
  // Digits to ASCII, every kind of blank to one blank, the user's separators to markers.
  let normal = "";
  for (const char of rest) {
    const digit = asciiDigit(char);
    if (digit !== null) normal += digit;
    else if (char === separators.decimal) normal += "D";
    else if (separators.thousand !== "" && char === separators.thousand) normal += "G";
    else if (spaces.test(char)) normal += "G";
    else if (char === ".") normal += "P";
    else return { kind: "invalid" };
  }
  if (!/\d/.test(normal)) return { kind: "invalid" };
  // A point the user does not write as either separator (a thousands-free format): the decimal.
  if (normal.includes("P") && !normal.includes("D")) {
    if ((normal.match(/P/g) ?? []).length > 1) return { kind: "invalid" };
    normal = normal.replace("P", "D");
  }
  if (normal.includes("P")) return { kind: "invalid" };
  const decimals = normal.split("D");
  if (decimals.length > 2) return { kind: "invalid" };
  let [whole = "", fraction] = decimals;
  if (fraction !== undefined && !/^\d*$/.test(fraction)) return { kind: "invalid" };
  if (whole.includes("G")) {
    const groups = whole.split("G");
    if (fraction === undefined && separators.thousand === "." && groups.length === 2 && !isGrouped(groups)) {
      // One point that cannot group digits (10.05, 0.5): a plain point decimal.
      [whole = "", fraction] = groups;
    } else if (!isGrouped(groups)) {
      return { kind: "invalid" };
    } else {
      whole = groups.join("");
    }
  }
  if (!/^\d*$/.test(whole) || (whole === "" && !fraction)) return { kind: "invalid" };
  const wholeDigits = whole.replace(/^0+(?=\d)/, "") || "0";
  const canonical = fraction ? `${sign}${wholeDigits}.${fraction}` : `${sign}${wholeDigits}`;
  const value = Number(canonical);
  if (!Number.isFinite(value)) return { kind: "invalid" };
  return { kind: "number", value: Object.is(value, -0) ? 0 : value, text: canonical };
}

/**
 * A value as it is edited: the user's decimal separator, every digit kept, no grouping (12.5 is
 * 12,5 for a user who writes 1.250,00). A text holding a number keeps its digits (2 decimals "12.50"
 * stays 12,50); the empty text, null and texts that are not numbers give the empty text.
 */
export function editableNumber(value: unknown, separators: NumberSeparators = userSeparators()): string {
  if (value === null || value === undefined || value === "") return "";
  let text: string;
  if (typeof value === "number") {
    if (!Number.isFinite(value)) return "";
    text = Math.abs(value) < 1e21 ? plainDigits(value) : String(value);
  } else {
    text = String(value).trim();
    if (!/^-?\d*\.?\d+$|^-?\d+\.$/.test(text)) return "";
  }
  return separators.decimal === "." ? text : text.replace(".", separators.decimal);
}

// A number's shortest digits without an exponent: 1e-7 gives 0.0000001.
function plainDigits(value: number): string {
  const text = String(value);
  if (!/e/i.test(text)) return text;
  return value.toFixed(20).replace(/\.?0+$/, "");
}

/** The message a field shows under text that is not a number, with an example in the user's format. */
export function notANumberMessage(separators: NumberSeparators = userSeparators()): string {
  const example = `1${separators.thousand}250${separators.decimal}50`;
  return translate("message.enter_a_number", "Enter a number, for example {{example}}.", { example });
}
