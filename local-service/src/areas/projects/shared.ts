import { z } from "zod";
import { sendJson } from "../../http/respond.js";
import type { Handler, RequestContext } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { withWork, workOf } from "./store.js";

/** A handler that answers only a signed-in user, with that user's login, working in the company's book. */
export const signedIn =
  (handler: (context: RequestContext, username: string) => void | Promise<void>): Handler =>
  async (context: RequestContext) => {
    const username = requireUser(context);
    const book = username === null ? null : workOf(context);
    if (username !== null && book !== null) await withWork(book, () => handler(context, username));
  };

/** The id in the path as a number; NaN for anything else, which no record has. */
export const idParam = (context: RequestContext, name = "id") => {
  const text = context.params[name] ?? "";
  return /^\d+$/.test(text) ? Number(text) : Number.NaN;
};

/** A text: trimmed, null when empty or left out. */
export const looseText = z
  .union([z.string(), z.number()])
  .nullish()
  .transform((value) => (value === null || value === undefined ? null : String(value).trim() || null));

/** An id sent as a number or a text; null when empty or left out. */
export const looseId = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => (value === null || value === undefined || value === "" ? null : Number(value)));

export const flag = z
  .boolean()
  .nullish()
  .transform((value) => value === true);

/** A number, or a typed text read later with the user's separators. */
export const typedAmount = z.union([z.number(), z.string()]).nullish();

export function refuse(context: RequestContext, errors: Record<string, string>): void {
  sendJson(context.response, 422, { message: "Please correct the highlighted fields.", errors });
}

/** Hours with at most two decimals. */
export const hoursOf = (minutes: number) => Math.round((minutes / 60) * 100) / 100;

export const roundCents = (value: number) => Math.round(value * 100) / 100;
