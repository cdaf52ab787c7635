import { fieldsBody, readBody } from "../../http/body.js";
import type { RequestContext } from "../../http/types.js";

export type Body = Record<string, unknown>;
export type FieldErrors = Record<string, string>;

export const bodyOf = (context: RequestContext): Promise<Body> => readBody(context.request, fieldsBody);
export const idOf = (context: RequestContext) => Number(context.params.id);

/** A number the body holds, or null when it holds none (numeric texts count). */
export function numberOf(value: unknown): number | null {
  if (value === null || value === undefined || value === "") return null;
  const number = Number(value);
  return Number.isFinite(number) ? number : null;
}

/** An id the body holds, or null for none. */
export function idOrNull(value: unknown): number | null {
  const number = numberOf(value);
  return number === null ? null : number;
}

/** A ledger account id as the form sends it, kept as given; null for none. */
export function accountOf(value: unknown): string | number | null {
  if (typeof value === "number" && Number.isFinite(value)) return value;
  if (typeof value === "string" && value.trim() !== "") return value.trim();
  return null;
}

export const textOf = (value: unknown) => (typeof value === "string" ? value.trim() : "");
