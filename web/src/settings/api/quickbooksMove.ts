import { z } from "zod";
import { writeJson } from "../../foundation/api/json";

const amount = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => Number(value ?? 0) || 0);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? "");
const item = z.object({
  id: z.union([z.string(), z.number()]).transform(String),
  number: text,
  party: text,
  date: text,
  dueDate: text,
  balance: amount,
  status: text,
  problem: text,
});
const check = z.object({ trialBalance: amount, openItems: amount }).nullish();

const previewSchema = z.object({
  currency: z
    .string()
    .nullish()
    .transform((value) => value || "USD"),
  cutoverDate: text,
  accounts: z.array(
    z.object({
      qbAccountId: z.union([z.string(), z.number()]).transform(String),
      qbAccount: text,
      qbType: text,
      debit: amount,
      credit: amount,
      movesAsOpenItems: z
        .boolean()
        .nullish()
        .transform((value) => value === true),
      targetAccountId: z
        .union([z.string(), z.number()])
        .nullish()
        .transform((value) => (value === null || value === undefined ? null : String(value))),
      suggested: z
        .boolean()
        .nullish()
        .transform((value) => value === true),
    }),
  ),
  chart: z.array(z.object({ id: z.union([z.string(), z.number()]).transform(String), label: z.string() })),
  invoices: z.array(item),
  bills: z.array(item),
  receivables: check,
  payables: check,
  problems: z
    .array(z.string())
    .nullish()
    .transform((list) => list ?? []),
  warnings: z
    .array(z.string())
    .nullish()
    .transform((list) => list ?? []),
  canMove: z
    .boolean()
    .nullish()
    .transform((value) => value === true),
});
export type MovePreview = z.infer<typeof previewSchema>;
export type OpenItem = z.infer<typeof item>;

export const previewMove = (cutoverDate: string, accountMap: Record<string, string> | undefined) =>
  writeJson(
    "POST",
    "/api/v1/quickbooks/cutover/preview",
    accountMap ? { cutoverDate, accountMap } : { cutoverDate },
    previewSchema,
  );

export const moveBooks = (cutoverDate: string, accountMap: Record<string, string>) =>
  writeJson(
    "POST",
    "/api/v1/quickbooks/cutover",
    { cutoverDate, accountMap },
    z.object({
      invoicesCreated: amount,
      billsCreated: amount,
      customersCreated: amount,
      suppliersCreated: amount,
      conversionRemainder: amount,
    }),
  );
