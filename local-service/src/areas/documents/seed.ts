/** A sales or purchase document as the areas that settle it read it. */
export type StoredDocument = {
  id: number;
  type: "invoice" | "purchase";
  documentNumber: string;
  accountId: number;
  /** 1 draft, 2 final (issued). */
  status: number;
  currency: string;
  amountTotal: number;
  /** Reasons the three-way match refuses a payment; empty when it allows one. */
  matchBlockReasons: string[];
};

export function documentSeed(): StoredDocument[] {
  return [
    {
      id: 1001,
      type: "invoice",
      documentNumber: "INV-1001",
      accountId: 1,
      status: 2,
      currency: "EUR",
      amountTotal: 1210,
      matchBlockReasons: [],
    },
    {
      id: 1002,
      type: "invoice",
      documentNumber: "INV-1002",
      accountId: 1,
      status: 2,
      currency: "EUR",
      amountTotal: 500,
      matchBlockReasons: [],
    },
    {
      id: 1003,
      type: "invoice",
      documentNumber: "INV-1003",
      accountId: 1,
      status: 2,
      currency: "EUR",
      amountTotal: 242,
      matchBlockReasons: [],
    },
    {
      id: 1004,
      type: "invoice",
      documentNumber: "INV-1004",
      accountId: 2,
      status: 2,
      currency: "INR",
      amountTotal: 11800,
      matchBlockReasons: [],
    },
    {
      id: 2001,
      type: "purchase",
      documentNumber: "PUR-2001",
      accountId: 3,
      status: 2,
      currency: "GBP",
      amountTotal: 800,
      matchBlockReasons: [
        "No goods receipt has been recorded for purchase order PO-3001.",
        "The invoiced price of 2 lines differs from the order.",
      ],
    },
    {
      id: 2002,
      type: "purchase",
      documentNumber: "PUR-2002",
      accountId: 4,
      status: 2,
      currency: "USD",
      amountTotal: 300,
      matchBlockReasons: [],
    },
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
