import { z } from "zod";
import { requireUser } from "../../session/authenticate.js";
import type { Handler, RequestContext } from "../../http/types.js";
import { fullName } from "../contacts/store.js";
import { findContact } from "../contacts/store.js";
import { findEmployee } from "./store.js";

/** A handler that answers only a signed-in user. */
export const signedIn =
  (handler: Handler): Handler =>
  async (context: RequestContext) => {
    if (requireUser(context) !== null) await handler(context);
  };

/** The id in the path as a number; NaN for anything else, which no record has. */
export const idParam = (context: RequestContext, name = "id") => {
  const text = context.params[name] ?? "";
  return /^\d+$/.test(text) ? Number(text) : Number.NaN;
};

/** A text field: trimmed, and null when empty or left out. */
export const optionalText = (max: number, message: string) =>
  z
    .string({ error: message })
    .max(max, message)
    .nullish()
    .transform((value) =>
      value === null || value === undefined || value.trim() === "" ? null : value.trim(),
    );

/** An id sent as a number or a text; null when empty or left out. */
export const optionalId = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => (value === null || value === undefined || value === "" ? null : Number(value)))
  .refine((value) => value === null || (Number.isInteger(value) && value > 0), "Send a valid id.");

export const requiredId = (message: string) =>
  z
    .union([z.number(), z.string()], { error: message })
    .transform(Number)
    .refine((value) => Number.isInteger(value) && value > 0, message);

/** An employee's name: the contact's full name, null when the contact has none. */
export function employeeName(employeeId: number): string | null {
  const employee = findEmployee(employeeId);
  if (!employee) return null;
  const contact = findContact(employee.accountContactId);
  return contact ? fullName(contact) || null : null;
}
