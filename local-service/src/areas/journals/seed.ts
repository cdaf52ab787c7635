import type { StoredRecurringJournal } from "./store.js";
/** The seeded journal entries of a company: postings of documents and payments and a few manual ones. */
export type StoredJournalLine = {
  id: number;
  ledgerAccountId: number | null;
  accountId: number | null;
  description: string | null;
  taxCodeId: number | null;
  amountDcDebit: number;
  amountDcCredit: number;
};

export type JournalType = "sales" | "purchases" | "bank" | "cash" | "general";

export type StoredJournalEntry = {
  id: number;
  date: string;
  journalType: JournalType;
  description: string | null;
  status: "draft" | "posted" | "reversed";
  sourceType: string | null;
  sourceDocumentId: number | null;
  postedOn: string | null;
  reversalOfEntryId: number | null;
  isFlagged: boolean;
  flagReason: string | null;
  entryNumber: number | null;
  lines: StoredJournalLine[];
};

export const journals: Array<{ id: number; type: JournalType; code: string; name: string }> = [
  { id: 1, type: "sales", code: "VK", name: "Sales" },
  { id: 2, type: "purchases", code: "IK", name: "Purchases" },
  { id: 3, type: "bank", code: "BNK", name: "Bank" },
  { id: 4, type: "cash", code: "KAS", name: "Petty cash" },
  { id: 5, type: "general", code: "MEM", name: "General" },
];

/** Customers and suppliers a line may name. */
export const relations = [
  { id: 1, name: "Acme Retail" },
  { id: 2, name: "Northwind Supplies" },
  { id: 3, name: "Globex Services" },
];

/** Seeded account ids of the standard chart (by code): bank 1100, receivables 1200, payables 1600, tax 1410, revenue 8000, costs 4200. */
export const accountIds = {
  bank: 11,
  receivables: 13,
  taxPayable: 17,
  payables: 20,
  rent: 27,
  revenue: 37,
  bankCharges: 34,
};

export function seedJournalEntries(): StoredJournalEntry[] {
  let lineId = 0;
  const line = (
    ledgerAccountId: number,
    debit: number,
    credit: number,
    description: string | null = null,
    accountId: number | null = null,
  ): StoredJournalLine => ({
    id: (lineId += 1),
    ledgerAccountId,
    accountId,
    description,
    taxCodeId: null,
    amountDcDebit: debit,
    amountDcCredit: credit,
  });
  const posted = (
    id: number,
    date: string,
    journalType: JournalType,
    description: string,
    sourceType: string | null,
    lines: StoredJournalLine[],
    extra: Partial<StoredJournalEntry> = {},
  ): StoredJournalEntry => ({
    id,
    date,
    journalType,
    description,
    status: "posted",
    sourceType,
    sourceDocumentId: null,
    postedOn: `${date} 10:00`,
    reversalOfEntryId: null,
    isFlagged: false,
    flagReason: null,
    entryNumber: id,
    lines,
    ...extra,
  });
  return [
    posted(
      1,
      "2026-11-02",
      "sales",
      "Invoice INV-1001",
      "invoice",
      [
        line(accountIds.receivables, 1210, 0, "INV-1001", 1),
        line(accountIds.revenue, 0, 1000),
        line(accountIds.taxPayable, 0, 210),
      ],
      { sourceDocumentId: 1 },
    ),
    posted(
      2,
      "2026-11-05",
      "purchases",
      "Purchase PUR-2001",
      "purchase",
      [
        line(accountIds.rent, 500, 0, "Office rent November"),
        line(accountIds.payables, 0, 500, "PUR-2001", 2),
      ],
      { sourceDocumentId: 2 },
    ),
    posted(3, "2026-11-10", "bank", "Payment from Acme Retail", "payment", [
      line(accountIds.bank, 1210, 0),
      line(accountIds.receivables, 0, 1210, null, 1),
    ]),
    posted(
      4,
      "2026-11-12",
      "general",
      "Bank charges correction",
      "manual",
      [line(accountIds.bankCharges, 12.5, 0), line(accountIds.bank, 0, 12.5)],
      { isFlagged: true, flagReason: "Posted in a period that was already reported." },
    ),
    posted(
      5,
      "2026-11-15",
      "general",
      "Wrong rent booking",
      "manual",
      [line(accountIds.rent, 80, 0), line(accountIds.bank, 0, 80)],
      { status: "reversed" },
    ),
    posted(
      6,
      "2026-11-16",
      "general",
      "Reversal of: Wrong rent booking",
      "manual",
      [line(accountIds.rent, 0, 80), line(accountIds.bank, 80, 0)],
      { reversalOfEntryId: 5 },
    ),
    {
      id: 7,
      date: "2026-11-20",
      journalType: "general",
      description: "Accrued energy costs",
      status: "draft",
      sourceType: "manual",
      sourceDocumentId: null,
      postedOn: null,
      reversalOfEntryId: null,
      isFlagged: false,
      flagReason: null,
      entryNumber: null,
      lines: [line(accountIds.rent, 150, 0, "Energy November"), line(accountIds.payables, 0, 100)],
    },
  ];
}

/** A repetition of the seeded bank-charges correction, paused after two months. */
export function seedRecurringJournals(): StoredRecurringJournal[] {
  return [
    {
      id: 1,
      name: "Monthly bank charges",
      sourceEntryId: 4,
      frequency: "monthly",
      status: "paused",
      nextDate: "2027-01-12",
      endDate: "2027-06-12",
      lastPostedDate: "2026-12-12",
      occurrencesPosted: 1,
      autoPost: false,
      lastError: "The period is locked.",
    },
  ];
}
