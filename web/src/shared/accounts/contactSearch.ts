import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson } from "../../foundation/api/json";
import { recordsOf } from "../../foundation/api/recordKeys";

const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const optionalId = z
  .union([z.string(), z.number()])
  .nullish()
  .transform((value) => (value === null || value === undefined ? null : String(value)));

/** A contact as the contacts list and the contact search answer it. */
export const contactRowSchema = z.object({
  id: z.union([z.number(), z.string()]).transform(String),
  salutation: text,
  firstName: text,
  middleName: text,
  lastName: text,
  accountId: optionalId,
  accountName: text,
  assignedToId: optionalId,
  role: text,
  department: text,
  email: text,
  phoneOffice: text,
  phoneMobile: text,
  isCustomer: z.boolean().catch(false),
  isSupplier: z.boolean().catch(false),
  createdOn: text,
});
export type ContactRow = z.infer<typeof contactRowSchema>;

const contactSearchAnswer = z.object({ rows: z.array(contactRowSchema) });

/** The address of the first twenty contacts matching a text, by last name. */
export function contactSearchPath(text: string): string {
  const query = new URLSearchParams({
    page: "1",
    pageSize: "20",
    sort: "lastName",
    direction: "asc",
    search: text,
  });
  return `/api/v1/contacts?${query.toString()}`;
}

/** The contacts matching a text, for pickers in any part of the app. */
export function contactSearchQuery(text: string) {
  return queryOptions({
    queryKey: [...recordsOf("contacts"), "picker", text] as const,
    queryFn: async () => (await getJson(contactSearchPath(text), contactSearchAnswer)).rows,
  });
}
