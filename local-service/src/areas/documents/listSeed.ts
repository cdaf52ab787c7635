import { productLine, type StoredDocument, type StoredPayment } from "./seed.js";
import { bookedTotals } from "./totals.js";

// The documents the lists show besides the editor's own: every type, both statuses, every
// payment state, several currencies and a recurring schedule in each state.

const day = 86_400_000;
const isoDay = (offsetDays: number) => new Date(Date.now() + offsetDays * day).toISOString().slice(0, 10);

type SeedFields = {
  id: number;
  type: string;
  number?: string;
  accountId: number;
  status?: number;
  currency?: string;
  net: number;
  date: string;
  description: string;
  fields?: Record<string, unknown>;
};

function seeded(spec: SeedFields): StoredDocument {
  const lines = [
    productLine({ description: spec.description, quantity: "1", priceUnit: spec.net.toFixed(2) }),
  ];
  const fields = spec.fields ?? {};
  return {
    id: spec.id,
    type: spec.type,
    documentNumber: spec.number ?? "",
    accountId: spec.accountId,
    status: spec.status ?? (spec.number ? 2 : 1),
    currency: spec.currency ?? "EUR",
    amountTotal: bookedTotals(lines, fields).total,
    matchBlockReasons: [],
    dateDocument: spec.date,
    fields,
    lines,
    sourceInvoiceIds: [],
  };
}

const contact = (first: string, last: string, accountId: number | null = null) => ({
  billingContactFirstName: first,
  billingContactLastName: last,
  billingContactAccountId: accountId,
});

/** Invoices numbered below the editor's own, so that those stay first in a descending list. */
function invoices(): StoredDocument[] {
  // Unpaid ones are Bharat Traders', so that Acme's open invoices stay the editor's own.
  const rows: Array<[number, string, number, number, string, string, Record<string, unknown>]> = [
    [
      3001,
      "INV-0301",
      1,
      400,
      "EUR",
      "2026-09-03",
      { ...contact("Anna", "Berg", 11), workflowStatus: "review" },
    ],
    [3002, "INV-0302", 2, 250, "EUR", "2026-09-10", { dateExpiry: "2026-10-10" }],
    [3003, "INV-0303", 2, 1200, "USD", "2026-09-15", { ...contact("Ben", "Carter") }],
    [3004, "INV-0304", 1, 90, "GBP", "2026-09-20", { tags: ["vip"], workflowStatus: "approved" }],
    [3005, "INV-0305", 1, 640, "EUR", "2026-10-01", { hasTask: true }],
    [3006, "INV-0306", 2, 75, "EUR", "2026-10-05", { dateExpiry: "2026-11-05" }],
    [3007, "INV-0307", 2, 310, "EUR", "2026-10-12", { recurringSourceId: 3301 }],
    [3008, "INV-0308", 2, 980, "USD", "2026-10-20", {}],
    [3009, "INV-0309", 2, 150, "EUR", "2026-11-02", { recurringSourceId: 3302 }],
    [3010, "INV-0310", 2, 2200, "EUR", "2026-11-10", { ...contact("Chloe", "Dubois", 12) }],
  ];
  return [
    ...rows.map(([id, number, accountId, net, currency, date, fields]) =>
      seeded({
        id,
        type: "invoice",
        number,
        accountId,
        currency,
        net,
        date,
        description: "Services",
        fields,
      }),
    ),
    seeded({
      id: 3011,
      type: "invoice",
      accountId: 1,
      net: 180,
      date: "2026-12-03",
      description: "Draft hours",
    }),
    seeded({
      id: 3012,
      type: "invoice",
      accountId: 1,
      net: 60,
      date: "2026-12-04",
      description: "Draft extras",
    }),
  ];
}

function salesOthers(): StoredDocument[] {
  return [
    seeded({
      id: 3101,
      type: "quote",
      number: "Q-0101",
      accountId: 1,
      net: 1500,
      date: "2026-11-03",
      description: "Shop redesign",
      fields: {
        documentStatusAction: 13,
        approval: { approved: true, approverName: "Anna Berg", approvalDate: "2026-11-05T14:20:00" },
      },
    }),
    seeded({
      id: 3102,
      type: "quote",
      number: "Q-0102",
      accountId: 2,
      currency: "INR",
      net: 45000,
      date: "2026-11-08",
      description: "Cotton supply",
    }),
    seeded({
      id: 3103,
      type: "quote",
      number: "Q-0103",
      accountId: 1,
      net: 300,
      date: "2026-11-12",
      description: "Audit",
    }),
    seeded({
      id: 3104,
      type: "quote",
      accountId: 1,
      net: 820,
      date: "2026-12-01",
      description: "Draft quote",
    }),
    seeded({
      id: 3105,
      type: "quote",
      number: "Q-0105",
      accountId: 1,
      currency: "USD",
      net: 99,
      date: "2026-10-21",
      description: "Support plan",
    }),
    seeded({
      id: 3121,
      type: "orderConfirmation",
      number: "Q-0121",
      accountId: 1,
      net: 1500,
      date: "2026-11-20",
      description: "Shop redesign",
    }),
    seeded({
      id: 3122,
      type: "orderConfirmation",
      accountId: 2,
      currency: "INR",
      net: 12000,
      date: "2026-12-02",
      description: "Yarn",
    }),
    seeded({
      id: 3131,
      type: "proformaInvoice",
      number: "INV-0131",
      accountId: 1,
      net: 500,
      date: "2026-11-22",
      description: "Advance",
    }),
    seeded({
      id: 3132,
      type: "proformaInvoice",
      accountId: 1,
      net: 250,
      date: "2026-12-05",
      description: "Advance",
    }),
    seeded({
      id: 3141,
      type: "packingNote",
      number: "PN-0141",
      accountId: 1,
      net: 0,
      date: "2026-11-25",
      description: "3 boxes",
    }),
    seeded({
      id: 3142,
      type: "packingNote",
      accountId: 1,
      net: 0,
      date: "2026-12-06",
      description: "1 pallet",
    }),
    seeded({
      id: 3151,
      type: "creditNote",
      number: "CN-0151",
      accountId: 1,
      net: -50,
      date: "2026-11-15",
      description: "Discount granted",
    }),
    seeded({
      id: 3152,
      type: "creditNote",
      number: "CN-0152",
      accountId: 1,
      currency: "USD",
      net: -120,
      date: "2026-11-28",
      description: "Return",
    }),
    seeded({
      id: 3161,
      type: "debitNote",
      number: "CN-0161",
      accountId: 1,
      net: 40,
      date: "2026-11-18",
      description: "Late fee",
    }),
    seeded({
      id: 3162,
      type: "debitNote",
      accountId: 1,
      net: 25,
      date: "2026-12-07",
      description: "Freight",
    }),
    seeded({
      id: 3171,
      type: "paymentReminder",
      number: "CN-0171",
      accountId: 1,
      net: 0,
      date: "2026-11-30",
      description: "Reminder INV-0302",
    }),
  ];
}

/** One recurring invoice (or purchase) per schedule state, "due this week" counted from today. */
function recurring(): StoredDocument[] {
  const schedule = (status: string, nextDate: string) => ({ recurring: { status, cycle: 1, nextDate } });
  return [
    seeded({
      id: 3301,
      type: "recurringInvoice",
      number: "INV-0401",
      accountId: 1,
      net: 310,
      date: "2026-01-12",
      description: "Hosting",
      fields: schedule("active", isoDay(20)),
    }),
    seeded({
      id: 3302,
      type: "recurringInvoice",
      number: "INV-0402",
      accountId: 1,
      net: 150,
      date: "2026-02-02",
      description: "Maintenance",
      fields: schedule("active", isoDay(3)),
    }),
    seeded({
      id: 3303,
      type: "recurringInvoice",
      number: "INV-0403",
      accountId: 1,
      net: 80,
      date: "2026-03-01",
      description: "Licence",
      fields: schedule("paused", isoDay(40)),
    }),
    seeded({
      id: 3304,
      type: "recurringInvoice",
      number: "INV-0404",
      accountId: 1,
      currency: "USD",
      net: 55,
      date: "2025-03-01",
      description: "Old retainer",
      fields: schedule("expired", isoDay(-60)),
    }),
    seeded({
      id: 3305,
      type: "recurringInvoice",
      accountId: 1,
      net: 420,
      date: "2026-12-01",
      description: "Draft retainer",
      fields: schedule("active", isoDay(5)),
    }),
    seeded({
      id: 3311,
      type: "recurringPurchase",
      number: "PUR-0411",
      accountId: 3,
      currency: "GBP",
      net: 60,
      date: "2026-04-01",
      description: "Office rent",
      fields: schedule("active", isoDay(2)),
    }),
    seeded({
      id: 3312,
      type: "recurringPurchase",
      number: "PUR-0412",
      accountId: 4,
      currency: "USD",
      net: 19,
      date: "2026-04-01",
      description: "Software",
      fields: schedule("paused", isoDay(30)),
    }),
  ];
}

function purchases(): StoredDocument[] {
  return [
    seeded({
      id: 3201,
      type: "purchase",
      number: "PUR-0201",
      accountId: 3,
      currency: "GBP",
      net: 700,
      date: "2026-09-12",
      description: "Cartons",
    }),
    seeded({
      id: 3202,
      type: "purchase",
      number: "PUR-0202",
      accountId: 4,
      currency: "USD",
      net: 230,
      date: "2026-10-02",
      description: "Cables",
      fields: { recurringSourceId: 3311 },
    }),
    seeded({
      id: 3203,
      type: "purchase",
      number: "PUR-0203",
      accountId: 3,
      net: 95,
      date: "2026-10-19",
      description: "Tape",
    }),
    seeded({
      id: 3204,
      type: "purchase",
      number: "PUR-0204",
      accountId: 4,
      net: 1300,
      date: "2026-11-04",
      description: "Printer",
    }),
    seeded({
      id: 3205,
      type: "purchase",
      accountId: 3,
      net: 40,
      date: "2026-12-02",
      description: "Draft bill",
    }),
    seeded({
      id: 3211,
      type: "purchaseOrder",
      number: "PUR-0211",
      accountId: 3,
      net: 900,
      date: "2026-11-01",
      description: "Cartons",
    }),
    seeded({
      id: 3212,
      type: "purchaseOrder",
      number: "PUR-0212",
      accountId: 4,
      currency: "USD",
      net: 450,
      date: "2026-11-14",
      description: "Adapters",
    }),
    seeded({
      id: 3213,
      type: "purchaseOrder",
      accountId: 4,
      net: 60,
      date: "2026-12-03",
      description: "Draft order",
    }),
    seeded({
      id: 3221,
      type: "consignment",
      number: "PUR-0221",
      accountId: 3,
      net: 0,
      date: "2026-11-21",
      description: "Consignment stock",
    }),
    seeded({
      id: 3231,
      type: "purchaseDebitNote",
      number: "PUR-0231",
      accountId: 3,
      net: 30,
      date: "2026-11-26",
      description: "Short delivery",
    }),
    seeded({
      id: 3241,
      type: "purchaseCreditNote",
      number: "PUR-0241",
      accountId: 4,
      net: -45,
      date: "2026-11-27",
      description: "Refund",
    }),
    seeded({
      id: 3242,
      type: "purchaseCreditNote",
      accountId: 3,
      net: -10,
      date: "2026-12-04",
      description: "Draft refund",
    }),
  ];
}

/**
 * `count` issued documents of a type for long lists (numbered BULK-00001 on, ids from `firstId`):
 * two accounts, two currencies, one line each with a varying price, dates over the last year.
 */
export function bulkDocuments(type: string, count: number, firstId: number): StoredDocument[] {
  return Array.from({ length: count }, (_, index) =>
    seeded({
      id: firstId + index,
      type,
      number: `BULK-${String(index + 1).padStart(5, "0")}`,
      accountId: (index % 2) + 1,
      currency: index % 3 === 0 ? "USD" : "EUR",
      net: 50 + ((index * 37) % 950),
      date: isoDay(-(index % 365)),
      description: `Bulk line ${index + 1}`,
      fields: index % 4 === 0 ? contact("Anna", "Berg", 11) : {},
    }),
  );
}

export function listDocumentSeed(): StoredDocument[] {
  return [...invoices(), ...salesOthers(), ...recurring(), ...purchases()];
}

const payment = (
  id: number,
  documentId: number,
  amountPayment: number,
  datePayment: string,
  paymentMethod = "bankTransfer",
): StoredPayment => ({
  id,
  documentId,
  amountPayment,
  datePayment,
  paymentMethod,
  description: null,
  imageFileName: null,
  matchOverrideReason: null,
  email: null,
});

/** Paid in full (INV-0301, INV-0305, PUR-0201), partly (INV-0303, PUR-0203) and too much (INV-0304). */
export function listPaymentSeed(): StoredPayment[] {
  return [
    payment(51, 3001, 484, "2026-09-20"),
    payment(52, 3003, 500, "2026-10-01"),
    payment(53, 3004, 120, "2026-10-03"),
    payment(54, 3005, 774.4, "2026-10-15"),
    payment(55, 3201, 847, "2026-09-30", "check"),
    payment(56, 3203, 50, "2026-11-01", "ach"),
    payment(57, 3202, 120, "2026-11-05", "ach"),
  ];
}
