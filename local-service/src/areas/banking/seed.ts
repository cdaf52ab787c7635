/** What the statement itself says about whose money a line is. */
export type LineHints = { accountRef: string | null; receiptRef: string | null };

/** One saved part of a reconciled line: a document it settles, an account or a ledger account. */
export type StoredSplit = {
  id: number;
  amount: number;
  ledgerAccountId: number | null;
  accountId: number | null;
  taxCodeId: number | null;
  description: string | null;
  moduleLineId: number | null;
};

/** How a reconciled line was settled. */
export type StoredMatch = {
  accountId: number | null;
  splits: StoredSplit[];
  /** Payments registered on documents for this line, removed again on unmatch. */
  paymentIds: number[];
  /** Payments registered before the money came in that this line settled, freed again on unmatch. */
  linkedPaymentIds: number[];
};

/** A transaction of a bank statement; positive amounts came in. */
export type StoredStatementLine = {
  id: number;
  date: string;
  description: string;
  contraAccountName: string | null;
  contraAccountNumber: string | null;
  amount: number;
  hints: LineHints;
  countryCode: string | null;
  reconciled: boolean;
  /** The number of the journal entry that booked the line, when one did. */
  bookedByEntry: number | null;
  match: StoredMatch | null;
  /** The customer or supplier the service recognises, and whether it is sure of it. */
  recognised: { accountId: number; strong: boolean } | null;
  /** The ledger account this payer went to before. */
  remembered: { ledgerAccountId: number; reason: string } | null;
};

export type StoredStatement = {
  id: number;
  bankName: string | null;
  description: string | null;
  iban: string | null;
  accountNumber: string | null;
  dateFrom: string | null;
  date: string | null;
  amountOpening: number | null;
  lines: StoredStatementLine[];
  /** The company bank account the statement belongs to, when known. */
  bankAccountId?: number | null;
  /** The bank-feed account whose transactions arrive on this statement. */
  feedAccountId?: number | null;
};

/** A fresh line with nothing recognised and nothing settled. */
export function openLine(
  fields: Pick<StoredStatementLine, "id" | "date" | "description" | "contraAccountName" | "amount"> &
    Partial<StoredStatementLine>,
): StoredStatementLine {
  return {
    contraAccountNumber: null,
    hints: { accountRef: null, receiptRef: null },
    countryCode: null,
    reconciled: false,
    bookedByEntry: null,
    match: null,
    recognised: null,
    remembered: null,
    ...fields,
  };
}

const strangers = ["J. de Vries", "Card terminal", "Unknown payer", "Refund", "Transfer"];
/** Customers pay in, suppliers are paid; the ids are the seeded accounts. */
const customers = [
  { id: 1, name: "ACME RETAIL GMBH", iban: "DE89370400440532013000" },
  { id: 2, name: "BHARAT TRADERS", iban: "GB33BUKB20201555555555" },
];
const suppliers = [
  { id: 3, name: "NORTHWIND SUPPLIES LTD", iban: "GB29NWBK60161331926819" },
  { id: 4, name: "CONTOSO COMPONENTS", iban: "US000123456789" },
];
/** Ledger accounts of the seeded chart a payer is remembered for: bank charges, office supplies, revenue. */
const rememberedAccounts = { debit: 34, credit: 37 };

/**
 * The lines of a seeded statement. By position in each run of 20: three lines the service is sure
 * of, three it has a guess for, two with a remembered ledger account, the rest unknown; every
 * `reconciledEvery`-th line is already booked to a ledger account.
 */
function seedLines(firstId: number, count: number, month: string, reconciledEvery: number) {
  return Array.from({ length: count }, (_, index): StoredStatementLine => {
    const slot = index % 20;
    const incoming = slot < 6 ? slot % 3 !== 2 : index % 3 !== 0;
    const cents = 1000 + ((index * 7919) % 90000);
    const amount = (incoming ? cents : -cents) / 100;
    const date = `${month}-${String((index % 28) + 1).padStart(2, "0")}`;
    const id = firstId + index;
    const reconciled = reconciledEvery > 0 && index % reconciledEvery === 0;
    const party = (incoming ? customers : suppliers)[index % 2] ?? {
      id: 1,
      name: "ACME RETAIL GMBH",
      iban: null,
    };
    const base = { id, date, amount, countryCode: "NL" };
    if (reconciled) {
      const ledgerAccountId = incoming ? rememberedAccounts.credit : rememberedAccounts.debit;
      return openLine({
        ...base,
        description: incoming ? `Cash deposit ${String(index + 1)}` : `Bank fee ${String(index + 1)}`,
        contraAccountName: null,
        reconciled: true,
        match: {
          accountId: null,
          paymentIds: [],
          linkedPaymentIds: [],
          splits: [
            {
              id: id * 10,
              amount: Math.abs(amount),
              ledgerAccountId,
              accountId: null,
              taxCodeId: null,
              description: null,
              moduleLineId: null,
            },
          ],
        },
      });
    }
    if (slot < 6) {
      const strong = slot < 3;
      return openLine({
        ...base,
        description: incoming
          ? `Payment ${String(index + 1)} for open invoices`
          : `Supplier payment ${String(index + 1)}`,
        contraAccountName: party.name,
        contraAccountNumber: party.iban,
        hints: { accountRef: strong ? `REF-${String(party.id).padStart(4, "0")}` : null, receiptRef: null },
        recognised: { accountId: party.id, strong },
      });
    }
    if (slot < 8) {
      return openLine({
        ...base,
        description: incoming ? `Interest ${String(index + 1)}` : `Card purchase ${String(index + 1)}`,
        contraAccountName: incoming ? "Savings interest" : "Office Depot",
        hints: { accountRef: null, receiptRef: incoming ? null : `RCPT-${String(id)}` },
        remembered: {
          ledgerAccountId: incoming ? rememberedAccounts.credit : 29,
          reason: "This payer was booked there last time.",
        },
      });
    }
    return openLine({
      ...base,
      description: incoming ? `Transfer ${String(index + 1)}` : `Withdrawal ${String(index + 1)}`,
      contraAccountName: strangers[index % strangers.length] ?? null,
    });
  });
}

/** The workshop payment other pages start documents and journals from. */
const workshopLine = openLine({
  id: 71,
  date: "2026-11-28",
  description: "Payment for workshop",
  contraAccountName: "ACME RETAIL GMBH",
  contraAccountNumber: "DE89370400440532013000",
  amount: 250,
  countryCode: "DE",
  hints: { accountRef: "Workshop 11/2026", receiptRef: null },
  recognised: { accountId: 1, strong: false },
});

/** The company's statements: a month with lines in every pile, a large one with nothing reconciled,
 * and a card statement whose lines journal entries booked. */
export function seedStatements(): StoredStatement[] {
  const november = seedLines(7000, 60, "2026-11", 10);
  // A copy: what a test makes of the line must not outlive a reset.
  november[19] = structuredClone(workshopLine);
  return [
    {
      id: 7,
      bankName: "ING",
      description: "Current account November",
      iban: "NL91INGB0001234567",
      accountNumber: null,
      dateFrom: "2026-11-01",
      date: "2026-11-30",
      amountOpening: 12500,
      lines: november,
    },
    {
      id: 8,
      bankName: "Rabobank",
      description: "Savings 2026",
      iban: null,
      accountNumber: "3300 1234 56",
      dateFrom: "2026-01-01",
      date: "2026-10-31",
      amountOpening: 40000,
      lines: seedLines(8000, 400, "2026-10", 0),
    },
    {
      id: 9,
      bankName: null,
      description: "Company card",
      iban: null,
      accountNumber: null,
      dateFrom: null,
      date: "2026-11-30",
      amountOpening: null,
      lines: [
        openLine({
          id: 9001,
          date: "2026-11-12",
          description: "Bank charges",
          contraAccountName: null,
          amount: -12.5,
          reconciled: true,
          bookedByEntry: 4,
        }),
        openLine({
          id: 9002,
          date: "2026-11-16",
          description: "Rent correction",
          contraAccountName: null,
          amount: 80,
          reconciled: true,
          bookedByEntry: 6,
        }),
      ],
    },
  ];
}
