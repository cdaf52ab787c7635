import { resolveLocale } from "./numberFormat";
import { getUserSettings } from "../preferences/userSettings";

export const monthAbbreviations = [
  "Jan",
  "Feb",
  "Mar",
  "Apr",
  "May",
  "Jun",
  "Jul",
  "Aug",
  "Sep",
  "Oct",
  "Nov",
  "Dec",
] as const;

const isoDay = /^(\d{4})-(\d{2})-(\d{2})$/;
const looseIsoDay = /^(\d{4})-(\d{1,2})-(\d{1,2})$/;
const formatTokens = new Set(["d", "m", "M", "Y", "y"]);

function pad2(value: number): string {
  return String(value).padStart(2, "0");
}

/** A date object as is; an ISO day as that day at local midnight; anything else through the platform parser. */
export function toLocalDate(value: Date | string | number): Date {
  if (value instanceof Date) return value;
  if (typeof value === "string") {
    const match = isoDay.exec(value);
    if (match) return new Date(Number(match[1]), Number(match[2]) - 1, Number(match[3]));
  }
  return new Date(value);
}

/** The ISO date (YYYY-MM-DD) of the local calendar day. */
export function toIsoDate(date: Date): string {
  return `${date.getFullYear()}-${pad2(date.getMonth() + 1)}-${pad2(date.getDate())}`;
}

/** The user's date format, else one derived from the locale's order of day, month and year. */
export function getEffectiveDateFormat(): string {
  const settings = getUserSettings();
  const own = settings?.dateFormat || settings?.defaultDateFormat;
  if (own) return own;
  try {
    const parts = new Intl.DateTimeFormat(resolveLocale(), {
      day: "numeric",
      month: "numeric",
      year: "numeric",
    }).formatToParts(new Date(2026, 0, 31));
    const order = parts
      .map((part) => ({ day: "d", month: "m", year: "Y" })[part.type as string])
      .filter((token): token is string => token !== undefined);
    if (order.length === 3) return order.join("/");
  } catch {
    // An unknown locale falls through to the ISO order.
  }
  return "Y-m-d";
}

function formatWith(date: Date, format: string): string {
  let text = "";
  for (const character of format) {
    switch (character) {
      case "d":
        text += pad2(date.getDate());
        break;
      case "m":
        text += pad2(date.getMonth() + 1);
        break;
      case "M":
        text += monthAbbreviations[date.getMonth()];
        break;
      case "Y":
        text += String(date.getFullYear()).padStart(4, "0");
        break;
      case "y":
        text += pad2(date.getFullYear() % 100);
        break;
      default:
        text += character;
    }
  }
  return text;
}

/** A date in the user's format; an unreadable text comes back unchanged. */
export function formatDate(value: Date | string | number | null | undefined): string {
  if (value === null || value === undefined || value === "") return "";
  const date = toLocalDate(value);
  if (Number.isNaN(date.getTime())) return typeof value === "string" ? value : "";
  const settings = getUserSettings();
  const format = settings?.dateFormat || settings?.defaultDateFormat;
  if (!format) return date.toLocaleDateString(resolveLocale());
  return formatWith(date, format);
}

/** The local time of day by the user's clock: "23:47", or "11:47 PM" when the user keeps 12 hours. */
function clockTime(date: Date): string {
  const hours = date.getHours();
  const minutes = pad2(date.getMinutes());
  if (getUserSettings()?.timeFormat !== "12h") return `${pad2(hours)}:${minutes}`;
  return `${hours % 12 === 0 ? 12 : hours % 12}:${minutes} ${hours < 12 ? "AM" : "PM"}`;
}

/** The local time of day by the user's clock; an unreadable value gives "". */
export function formatTime(value: Date | string | number | null | undefined): string {
  if (value === null || value === undefined || value === "") return "";
  const date = toLocalDate(value);
  return Number.isNaN(date.getTime()) ? "" : clockTime(date);
}

/** The date in the user's format, a blank and the local time by the user's clock. */
export function formatDateTime(value: Date | string | number | null | undefined): string {
  const day = formatDate(value);
  if (value === null || value === undefined || value === "") return day;
  const date = toLocalDate(value);
  if (Number.isNaN(date.getTime())) return day;
  return `${day} ${clockTime(date)}`;
}

/** The ISO date `days` after `base`; a base that is not an ISO date counts from today. */
export function addDays(base: string | null | undefined, days: number, today: Date = new Date()): string {
  const match = base ? isoDay.exec(base) : null;
  const start = match
    ? new Date(Number(match[1]), Number(match[2]) - 1, Number(match[3]))
    : new Date(today.getFullYear(), today.getMonth(), today.getDate());
  start.setDate(start.getDate() + days);
  return toIsoDate(start);
}

/** The placeholder of an empty date input: "d/m/Y" → "dd/mm/yyyy". */
export function datePlaceholder(format: string): string {
  const names: Record<string, string> = { d: "dd", m: "mm", M: "mon", Y: "yyyy", y: "yy" };
  return [...format].map((character) => names[character] ?? character).join("");
}

function isoIfExists(year: number, month: number, day: number): string | null {
  const date = new Date(year, month - 1, day);
  if (date.getFullYear() !== year || date.getMonth() !== month - 1 || date.getDate() !== day) return null;
  return `${String(year).padStart(4, "0")}-${pad2(month)}-${pad2(day)}`;
}

function monthFromWord(word: string): number | null {
  if (!/^[A-Za-z]{3,}$/.test(word)) return null;
  const start = word.slice(0, 3).toLowerCase();
  const index = monthAbbreviations.findIndex((name) => name.toLowerCase() === start);
  return index < 0 ? null : index + 1;
}

/**
 * Reads a date typed in the user's format, with any separators; an ISO-like
 * year-month-day text is always accepted. Gives an ISO date or null.
 */
export function parseTypedDate(text: string, format: string = getEffectiveDateFormat()): string | null {
  const trimmed = text.trim();
  if (trimmed === "") return null;
  const iso = looseIsoDay.exec(trimmed);
  if (iso) return isoIfExists(Number(iso[1]), Number(iso[2]), Number(iso[3]));

  const tokens = [...format].filter((character) => formatTokens.has(character));
  const pieces = trimmed.split(/[^A-Za-z0-9]+/).filter((piece) => piece !== "");
  if (pieces.length !== tokens.length) return null;

  let day: number | null = null;
  let month: number | null = null;
  let year: number | null = null;
  for (const [index, token] of tokens.entries()) {
    const piece = pieces[index] ?? "";
    switch (token) {
      case "d":
        if (!/^\d{1,2}$/.test(piece)) return null;
        day = Number(piece);
        break;
      case "m":
        if (!/^\d{1,2}$/.test(piece)) return null;
        month = Number(piece);
        break;
      case "M":
        month = monthFromWord(piece);
        if (month === null) return null;
        break;
      case "Y":
        if (!/^\d{4}$/.test(piece)) return null;
        year = Number(piece);
        break;
      case "y":
        if (!/^\d{2}$/.test(piece)) return null;
        year = 2000 + Number(piece);
        break;
    }
  }
  if (day === null || month === null || year === null) return null;
  return isoIfExists(year, month, day);
}
