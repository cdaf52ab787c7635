/** A transaction of a bank statement; positive amounts came in. */
export type StoredStatementLine = {
  id: number;
  date: string;
  description: string;
  contraAccountName: string | null;
  amount: number;
  reconciled: boolean;
  /** The number of the journal entry that booked the line, when one did. */
  bookedByEntry: number | null;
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
};

const counterparties = ["Acme Retail", "Northwind Supplies", "Globex Services", "Initech", "Umbrella Foods"];

function seedLines(firstId: number, count: number, month: string, reconciledEvery: number) {
  return Array.from({ length: count }, (_, index): StoredStatementLine => {
    const incoming = index % 3 !== 0;
    const cents = 1000 + ((index * 7919) % 90000);
    return {
      id: firstId + index,
      date: `${month}-${String((index % 28) + 1).padStart(2, "0")}`,
      description: incoming ? `Invoice payment ${String(index + 1)}` : `Card purchase ${String(index + 1)}`,
      contraAccountName: counterparties[index % counterparties.length] ?? null,
      amount: (incoming ? cents : -cents) / 100,
      reconciled: reconciledEvery > 0 && index % reconciledEvery === 0,
      bookedByEntry: null,
    };
  });
}

/** The company's statements: a month with a few reconciled lines, a large one with none, and a card
 * statement whose lines journal entries booked. */
export function seedStatements(): StoredStatement[] {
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
      lines: seedLines(7000, 60, "2026-11", 10),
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
        {
          id: 9001,
          date: "2026-11-12",
          description: "Bank charges",
          contraAccountName: null,
          amount: -12.5,
          reconciled: true,
          bookedByEntry: 4,
        },
        {
          id: 9002,
          date: "2026-11-16",
          description: "Rent correction",
          contraAccountName: null,
          amount: 80,
          reconciled: true,
          bookedByEntry: 6,
        },
      ],
    },
  ];
}
