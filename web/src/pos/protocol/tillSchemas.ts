import { z } from "zod";

/** Lenient readers of the till protocol's answers: unknown keys pass, odd values fall back. */

const id = z.union([z.number(), z.string()]);
const text = z.string().nullable().catch(null);
const number = z.coerce.number().catch(0);
const amountOrNull = z.number().nullable().catch(null);

export const registerSchema = z.looseObject({
  id,
  code: z.string().catch(""),
  name: z.string().catch(""),
  settings: z.record(z.string(), z.unknown()).catch({}),
  receiptHeader: text.optional().transform((value) => value ?? null),
  receiptFooter: text.optional().transform((value) => value ?? null),
  receiptInvoiceUrl: text.optional().transform((value) => value ?? null),
});

export const shiftRefSchema = z.looseObject({ id });

export const bootstrapSchema = z.looseObject({
  register: registerSchema,
  company: z.looseObject({ name: z.string().catch(""), taxNumber: text.optional() }).catch({ name: "" }),
  pricing: z
    .looseObject({
      priceIncludesTax: z.boolean().catch(false),
      lineDiscountScope: z.enum(["perUnit", "perRow"]).catch("perUnit"),
    })
    .catch({ priceIncludesTax: false, lineDiscountScope: "perUnit" }),
  currency: z
    .string()
    .catch("EUR")
    .optional()
    .transform((value) => value ?? "EUR"),
  deviceNumber: number,
  lastSequence: number,
  openShift: shiftRefSchema.nullable().catch(null),
  cashiers: z
    .array(z.looseObject({ id, name: z.string().catch(""), canApprove: z.boolean().catch(false) }))
    .catch([]),
});
export type PosBootstrap = z.infer<typeof bootstrapSchema>;

export const weightUnitSchema = z.enum(["kg", "g", "lb", "oz"]);
export type WeightUnit = z.infer<typeof weightUnitSchema>;

export const productSchema = z.looseObject({
  id,
  name: text.optional(),
  productNumber: text.optional(),
  ean: text.optional(),
  articleCode: text.optional(),
  taxCodeId: id.nullable().catch(null).optional(),
  taxPercentage: z.union([z.number(), z.string()]).nullable().catch(null).optional(),
  salePrice: z.coerce.number().nullable().catch(null).optional(),
  weightUnit: weightUnitSchema.nullable().catch(null).optional(),
  unitSymbol: text.optional(),
  image: text.optional(),
  categoryId: id.nullable().catch(null).optional(),
});
export type TillProduct = z.infer<typeof productSchema>;

export const categorySchema = z.looseObject({ id, name: z.string().catch("") });
export type TillCategory = z.infer<typeof categorySchema>;

export const catalogSchema = z.looseObject({
  products: z.array(productSchema).catch([]),
  categories: z.array(categorySchema).catch([]),
});
export type TillCatalog = z.infer<typeof catalogSchema>;

export const customerSchema = z.looseObject({
  id: id.optional(),
  name: z.string().catch(""),
  email: text.optional(),
  taxNumber: text.optional(),
  accountNumber: text.optional(),
  street: text.optional(),
  postalCode: text.optional(),
  city: text.optional(),
});
export type TillCustomer = z.infer<typeof customerSchema>;

export const signInSchema = z.looseObject({
  token: z.string(),
  cashier: z.looseObject({ id, name: z.string().catch("") }),
  expiresOn: z.string().catch(""),
});

export const approvalSchema = z.looseObject({
  token: z.string(),
  approver: z.looseObject({ name: z.string().catch("") }),
});

export const syncResultSchema = z.looseObject({
  clientUuid: z.string(),
  status: z.enum(["accepted", "duplicate", "rejected"]),
  reason: z.string().nullable().catch(null).optional(),
});
export type SyncResult = z.infer<typeof syncResultSchema>;

export const syncAnswerSchema = z.looseObject({
  results: z.array(z.unknown()).transform((entries) =>
    entries.flatMap((entry) => {
      const parsed = syncResultSchema.safeParse(entry);
      return parsed.success ? [parsed.data] : [];
    }),
  ),
});

export const shiftReportSchema = z.looseObject({
  shift: z
    .looseObject({ status: z.string().catch(""), openedOn: text.optional(), closedOn: text.optional() })
    .catch({ status: "" }),
  register: z
    .looseObject({ code: z.string().catch(""), name: z.string().catch("") })
    .catch({ code: "", name: "" }),
  orderCount: number,
  firstNumber: text.optional(),
  lastNumber: text.optional(),
  byTaxRate: z.array(z.looseObject({ rate: number, net: number, tax: number })).catch([]),
  gross: number,
  returns: z.looseObject({ count: number, total: number }).optional().catch(undefined),
  byPaymentMethod: z.record(z.string(), number).catch({}),
  cashRounding: number,
  cash: z
    .looseObject({
      openingFloat: number,
      taken: number,
      movements: z
        .array(
          z.looseObject({
            id,
            kind: z.enum(["in", "out", "expense"]).catch("in"),
            amount: number,
            reason: z.string().catch(""),
            approvedBy: text.optional(),
          }),
        )
        .catch([]),
      expected: number,
      counted: amountOrNull.optional(),
      difference: amountOrNull.optional(),
      differenceApprovedBy: text.optional(),
      closingNote: text.optional(),
    })
    .catch({ openingFloat: 0, taken: 0, movements: [], expected: 0 }),
  approvals: z
    .array(
      z.looseObject({
        number: z.string().catch(""),
        line: z.string().catch(""),
        priceFrom: amountOrNull.optional(),
        priceTo: amountOrNull.optional(),
        discountPercent: amountOrNull.optional(),
        approver: z
          .union([z.string(), z.looseObject({ name: z.string() }).transform((approver) => approver.name)])
          .catch(""),
      }),
    )
    .catch([]),
  invoicedApart: z
    .array(
      z.looseObject({
        number: z.string().catch(""),
        customer: z.string().catch(""),
        invoice: text.optional(),
        total: number,
      }),
    )
    .catch([]),
  summaryInvoice: z
    .looseObject({ number: z.string().catch("") })
    .nullable()
    .catch(null)
    .optional(),
  issues: z.array(z.unknown()).catch([]),
});
export type ShiftReport = z.infer<typeof shiftReportSchema>;

export const customerPricesSchema = z.looseObject({
  priceListId: id
    .nullable()
    .catch(null)
    .optional()
    .transform((value) => value ?? null),
  priceListName: text.optional().transform((value) => value ?? null),
  prices: z.record(z.string(), z.coerce.number()).catch({}),
});
export type CustomerPrices = z.infer<typeof customerPricesSchema>;

export const cardPaymentSchema = z.looseObject({
  id: z.union([z.string(), z.number()]).transform(String),
  status: z.string().catch("failed"),
  amount: z.coerce.number().catch(0),
  message: text.optional(),
  cardBrand: text.optional(),
  cardLast4: text.optional(),
});
export type CardPayment = z.infer<typeof cardPaymentSchema>;
