/** One of a connected bank's accounts and where its transactions go. */
export type StoredFeedAccount = {
  id: number;
  name: string;
  mask: string;
  type: string;
  subtype: string;
  ignored: boolean;
  bankAccountId: number | null;
};

/** A bank connected through the link dialog. */
export type StoredConnection = {
  id: number;
  institutionName: string | null;
  needsReconnect: boolean;
  lastSyncedOn: string | null;
  lastError: string | null;
  accounts: StoredFeedAccount[];
  /** Transactions already brought onto statements, by the bank's transaction id. */
  imported: string[];
};

export type FeedSettings = { enabled: boolean; oauthBanks: boolean };

export function seedFeedSettings(): FeedSettings {
  return { enabled: true, oauthBanks: false };
}

/** A bank with its checking account going to the company's first bank account and its savings undecided. */
export function seedConnections(): StoredConnection[] {
  return [
    {
      id: 1,
      institutionName: "Harbor Community Bank",
      needsReconnect: false,
      lastSyncedOn: null,
      lastError: null,
      accounts: [
        {
          id: 11,
          name: "Business Checking",
          mask: "0042",
          type: "depository",
          subtype: "checking",
          ignored: false,
          bankAccountId: 1,
        },
        {
          id: 12,
          name: "Business Savings",
          mask: "7781",
          type: "depository",
          subtype: "savings",
          ignored: false,
          bankAccountId: null,
        },
      ],
      imported: [],
    },
  ];
}

/** The accounts a bank connected in the stand-in's link dialog brings. */
export function linkedAccounts(firstId: number): StoredFeedAccount[] {
  return [
    {
      id: firstId,
      name: "Operating Account",
      mask: "1200",
      type: "depository",
      subtype: "checking",
      ignored: false,
      bankAccountId: null,
    },
    {
      id: firstId + 1,
      name: "Company Card",
      mask: "9931",
      type: "credit",
      subtype: "credit card",
      ignored: false,
      bankAccountId: null,
    },
  ];
}

/** What the bank holds for an account: three booked transactions, the last days of November. */
export function bankTransactionsOf(account: StoredFeedAccount) {
  return [
    { id: `${String(account.id)}-1`, date: "2026-11-27", description: "Card settlement", amount: 412.3 },
    {
      id: `${String(account.id)}-2`,
      date: "2026-11-28",
      description: "Utility direct debit",
      amount: -96.15,
    },
    { id: `${String(account.id)}-3`, date: "2026-11-29", description: "Customer transfer", amount: 1250 },
  ];
}
