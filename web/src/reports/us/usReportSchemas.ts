import { z } from "zod";

const amount = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => {
    const number = Number(value ?? 0);
    return Number.isFinite(number) ? number : 0;
  });
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);

const recipient = z.object({
  accountId: z.union([z.number(), z.string()]),
  name: z.string().catch(""),
  legalName: text,
  form: z.string().catch(""),
  box: z.union([z.string(), z.number()]).transform(String).catch(""),
  boxTitle: z.string().catch(""),
  tinMasked: text,
  reportable: amount,
  cardOrNetwork: amount,
  status: z.string().catch(""),
  threshold: z
    .union([z.number(), z.string()])
    .nullish()
    .transform((value) => (value === null || value === undefined || value === "" ? null : Number(value))),
  issues: z.array(z.string()).catch([]),
  otherCurrencies: z.array(z.object({ amount, currency: z.string() })).catch([]),
});
export type Recipient1099 = z.infer<typeof recipient>;

export const report1099Schema = z.object({
  year: z.number(),
  thresholdsPublished: z.boolean().catch(true),
  unreviewedThreshold: amount,
  unreviewed: z
    .array(
      z.object({
        accountId: z.union([z.number(), z.string()]),
        name: z.string().catch(""),
        reportable: amount,
      }),
    )
    .catch([]),
  recipients: z.array(recipient).catch([]),
  totals: z
    .array(
      z.object({
        form: z.string(),
        box: z.union([z.string(), z.number()]).transform(String),
        title: z.string().catch(""),
        recipients: z.number().catch(0),
        amount,
      }),
    )
    .catch([]),
});

export const salesTaxLiabilitySchema = z.object({
  from: text,
  to: text,
  rows: z
    .array(
      z.object({
        taxCode: z.union([z.string(), z.number()]).transform(String),
        description: z.string().catch(""),
        rate: z.union([z.number(), z.string()]).nullish(),
        taxableSales: amount,
        exemptSales: amount,
        taxCollected: amount,
      }),
    )
    .catch([]),
  totals: z.object({ taxableSales: amount, exemptSales: amount, taxCollected: amount }).catch({
    taxableSales: 0,
    exemptSales: 0,
    taxCollected: 0,
  }),
});
