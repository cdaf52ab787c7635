import { z } from "zod";
import { findAccount } from "../accounts/store.js";
import type { ContactFields } from "./store.js";

// How the service reads a contact the client sends: texts trimmed (blank means none), ids as
// numbers or none, flags true only when true.

const looseText = z
  .unknown()
  .optional()
  .transform((value) =>
    typeof value === "string" && value.trim() !== ""
      ? value.trim()
      : typeof value === "number"
        ? String(value)
        : null,
  );
const looseId = z
  .unknown()
  .optional()
  .transform((value) => {
    const number = typeof value === "string" && value.trim() !== "" ? Number(value) : value;
    return typeof number === "number" && Number.isInteger(number) ? number : null;
  });
const looseFlag = z
  .unknown()
  .optional()
  .transform((value) => value === true);

export const contactBody = z.object({
  accountId: looseId,
  firstName: looseText,
  middleName: looseText,
  lastName: looseText,
  nickName: looseText,
  salutation: looseText,
  title: looseText,
  gender: looseText,
  email: looseText,
  emailCc: looseText,
  phoneOffice: looseText,
  phoneMobile: looseText,
  phoneHome: looseText,
  phoneOther: looseText,
  role: looseText,
  jobTitle: looseText,
  department: looseText,
  reportsToId: looseId,
  assistantName: looseText,
  assistantPhone: looseText,
  leadSource: looseText,
  lifecycleStage: looseText,
  assignedToId: looseText,
  description: looseText,
  isPrimary: looseFlag,
});
export type ContactBody = z.output<typeof contactBody>;

const emailPattern = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** The problems of a contact body, by field; empty when it can be stored. */
export function contactErrors(body: ContactBody): Record<string, string> {
  const errors: Record<string, string> = {};
  if (body.firstName === null) errors.firstName = "Enter the first name.";
  if (body.email !== null && !emailPattern.test(body.email)) errors.email = "Enter a valid email address.";
  if (body.emailCc !== null) {
    const wrong = body.emailCc
      .split(/[,;]/)
      .map((part) => part.trim())
      .filter((part) => part !== "" && !emailPattern.test(part));
    if (wrong.length > 0) errors.emailCc = `Not an email address: ${wrong.join(", ")}.`;
  }
  if (body.accountId !== null) {
    const account = findAccount(body.accountId);
    if (!account || account.deleted) errors.accountId = "Choose an existing account.";
  }
  return errors;
}

export function contactFieldsOf(body: ContactBody): ContactFields {
  return { ...body };
}
