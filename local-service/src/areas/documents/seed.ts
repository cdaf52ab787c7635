/** One line of a stored document, as the editor last saved it. */
export type StoredLine = Record<string, unknown> & {
  lineType: number;
  description: string;
  quantity: string;
  priceUnit: string;
  taxCodeId: string | null;
  discount: string;
  discountType: string;
};

/** A sales or purchase document: the figures other areas settle against, and the editor's record. */
export type StoredDocument = {
  id: number;
  type: string;
  documentNumber: string;
  accountId: number;
  /** 1 draft, 2 final (issued). */
  status: number;
  currency: string;
  amountTotal: number;
  /** Reasons the three-way match refuses a payment; empty when it allows one. */
  matchBlockReasons: string[];
  dateDocument: string;
  /** The other fields of the editor's body as last saved (addresses, terms, settings …). */
  fields: Record<string, unknown>;
  lines: StoredLine[];
  /** The invoices a child document was raised against. */
  sourceInvoiceIds: number[];
};

/** A document moved to the archive: reads of it answer 410 with where it went. */
export type ArchivedDocument = {
  id: number;
  tier: "warm" | "cold";
  documentNumber: string | null;
  documentDate: string | null;
};

export const productLine = (fields: Partial<StoredLine>): StoredLine => ({
  lineType: 1,
  description: "",
  quantity: "1",
  priceUnit: "0.00",
  taxCodeId: "21",
  discount: "0",
  discountType: "percentage",
  ...fields,
});

const issued = (
  fields: Pick<StoredDocument, "id" | "type" | "documentNumber" | "accountId" | "currency" | "amountTotal"> &
    Partial<StoredDocument>,
): StoredDocument => ({
  status: 2,
  matchBlockReasons: [],
  dateDocument: "2026-11-01",
  fields: {},
  lines: [],
  sourceInvoiceIds: [],
  ...fields,
});

/** The 200 lines of the large demo invoice: a steady mix of rates and quantities. */
function manyLines(): StoredLine[] {
  return Array.from({ length: 200 }, (_unused, index) =>
    productLine({
      description: `Item ${index + 1}`,
      quantity: String((index % 5) + 1),
      priceUnit: (10 + (index % 17) * 1.25).toFixed(2),
      taxCodeId: index % 3 === 0 ? "9" : "21",
    }),
  );
}

export function documentSeed(): StoredDocument[] {
  return [
    issued({
      id: 1001,
      type: "invoice",
      documentNumber: "INV-1001",
      accountId: 1,
      currency: "EUR",
      amountTotal: 1210,
      lines: [productLine({ description: "Consulting", quantity: "10", priceUnit: "100.00" })],
    }),
    issued({
      id: 1002,
      type: "invoice",
      documentNumber: "INV-1002",
      accountId: 1,
      currency: "EUR",
      amountTotal: 500,
      lines: [productLine({ description: "Books", quantity: "1", priceUnit: "500.00", taxCodeId: "0" })],
    }),
    issued({
      id: 1003,
      type: "invoice",
      documentNumber: "INV-1003",
      accountId: 1,
      currency: "EUR",
      amountTotal: 242,
      lines: [productLine({ description: "Support hours", quantity: "2", priceUnit: "100.00" })],
    }),
    issued({
      id: 1004,
      type: "invoice",
      documentNumber: "INV-1004",
      accountId: 2,
      currency: "INR",
      amountTotal: 11800,
      lines: [
        productLine({ description: "Cotton bales", quantity: "1", priceUnit: "10000.00", taxCodeId: "g18" }),
      ],
    }),
    issued({
      id: 2001,
      type: "purchase",
      documentNumber: "PUR-2001",
      accountId: 3,
      currency: "GBP",
      amountTotal: 800,
      matchBlockReasons: [
        "No goods receipt has been recorded for purchase order PO-3001.",
        "The invoiced price of 2 lines differs from the order.",
      ],
      lines: [productLine({ description: "Packaging", quantity: "8", priceUnit: "100.00", taxCodeId: "0" })],
    }),
    issued({
      id: 3901,
      type: "purchaseOrder",
      documentNumber: "PO-3001",
      accountId: 3,
      currency: "EUR",
      amountTotal: 655,
      dateDocument: "2026-11-20",
      lines: [
        productLine({ id: "1", productId: 1, description: "Desk lamp", quantity: "10", priceUnit: "8.50" }),
        productLine({
          id: "2",
          productId: 2,
          description: "Office chair",
          quantity: "4",
          priceUnit: "95.00",
        }),
        productLine({
          id: "4",
          productId: 2,
          description: "Office chair, spare",
          quantity: "2",
          priceUnit: "95.00",
        }),
      ],
    }),
    issued({
      id: 3902,
      type: "purchaseOrder",
      documentNumber: "PO-3002",
      accountId: 3,
      status: 23,
      currency: "EUR",
      amountTotal: 155,
      dateDocument: "2026-11-22",
      lines: [
        productLine({
          id: "3",
          productId: 9,
          description: "Printer paper",
          quantity: "50",
          priceUnit: "3.10",
        }),
      ],
    }),
    issued({
      id: 3903,
      type: "purchaseOrder",
      documentNumber: "",
      accountId: 3,
      status: 1,
      currency: "EUR",
      amountTotal: 0,
      dateDocument: "2026-12-01",
      lines: [],
    }),
    issued({
      id: 2093,
      type: "purchase",
      documentNumber: "",
      accountId: 3,
      status: 1,
      currency: "EUR",
      amountTotal: 508.5,
      dateDocument: "2026-12-02",
      lines: [
        productLine({
          id: "11",
          productId: 1,
          description: "Desk lamp",
          quantity: "10",
          priceUnit: "8.50",
          purchaseOrderId: 3901,
          purchaseOrderLineId: "1",
        }),
        productLine({
          id: "12",
          productId: 2,
          description: "Office chair",
          quantity: "4",
          priceUnit: "99.00",
        }),
        productLine({ id: "13", description: "Freight", quantity: "1", priceUnit: "12.00" }),
        productLine({
          id: "14",
          productId: 9,
          description: "Printer paper",
          quantity: "20",
          priceUnit: "3.10",
          purchaseOrderId: 3902,
          purchaseOrderLineId: "3",
        }),
      ],
    }),
    issued({
      id: 2002,
      type: "purchase",
      documentNumber: "PUR-2002",
      accountId: 4,
      currency: "USD",
      amountTotal: 300,
      lines: [productLine({ description: "Cables", quantity: "3", priceUnit: "100.00", taxCodeId: "0" })],
    }),
    {
      id: 1101,
      type: "invoice",
      documentNumber: "",
      accountId: 1,
      status: 1,
      currency: "EUR",
      amountTotal: 121,
      matchBlockReasons: [],
      dateDocument: "2026-12-01",
      fields: { paymentTermId: "2" },
      lines: [productLine({ description: "Draft work", quantity: "1", priceUnit: "100.00" })],
      sourceInvoiceIds: [],
    },
    {
      id: 1102,
      type: "invoice",
      documentNumber: "",
      accountId: 1,
      status: 1,
      currency: "EUR",
      amountTotal: 0,
      matchBlockReasons: [],
      dateDocument: "2026-12-01",
      fields: {},
      lines: manyLines(),
      sourceInvoiceIds: [],
    },
    {
      id: 1201,
      type: "creditNote",
      documentNumber: "",
      accountId: 1,
      status: 1,
      currency: "EUR",
      amountTotal: -121,
      matchBlockReasons: [],
      dateDocument: "2026-12-02",
      fields: {},
      lines: [productLine({ description: "Returned goods", quantity: "1", priceUnit: "-100.00" })],
      sourceInvoiceIds: [1001],
    },
  ];
}

export function archivedSeed(): ArchivedDocument[] {
  return [
    { id: 900, tier: "warm", documentNumber: "INV-0900", documentDate: "2019-03-04" },
    { id: 901, tier: "cold", documentNumber: null, documentDate: null },
  ];
}

/** A payment booked on a document. */
export type StoredPayment = {
  id: number;
  documentId: number;
  amountPayment: number;
  datePayment: string;
  paymentMethod: string | null;
  description: string | null;
  imageFileName: string | null;
  matchOverrideReason: string | null;
  /** The confirmation mail sent with it, if any. */
  email: { toEmail: string | null; cc: string | null; subject: string | null } | null;
  /** The bank transaction it was matched from, if any. */
  bankStatementId?: number | null;
  bankStatementLineId?: number | null;
  /** The number of the check printed for it, once one was. */
  checkNumber?: number | null;
  /** When it was put in an ACH file, if it was. */
  achExportedOn?: string | null;
};

export function paymentSeed(): StoredPayment[] {
  return [
    {
      id: 1,
      documentId: 1002,
      amountPayment: 500,
      datePayment: "2026-11-02",
      paymentMethod: "bankTransfer",
      description: null,
      imageFileName: null,
      matchOverrideReason: null,
      email: null,
      bankStatementId: 7,
      bankStatementLineId: 71,
    },
    {
      id: 2,
      documentId: 1001,
      amountPayment: 210,
      datePayment: "2026-11-20",
      paymentMethod: "cash",
      description: "Deposit",
      imageFileName: null,
      matchOverrideReason: null,
      email: null,
    },
  ];
}
