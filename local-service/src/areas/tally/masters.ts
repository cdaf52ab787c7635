import type { TallyLedger } from "./tallyXml.js";

// The groups every TallyPrime company starts with; a ledger under one of them maps onto the
// chart of accounts. A ledger under any other group sits in a group the user made.
const builtInGroups = new Set([
  "Bank Accounts",
  "Bank OD A/c",
  "Branch / Divisions",
  "Capital Account",
  "Cash-in-Hand",
  "Current Assets",
  "Current Liabilities",
  "Deposits (Asset)",
  "Direct Expenses",
  "Direct Incomes",
  "Duties & Taxes",
  "Fixed Assets",
  "Indirect Expenses",
  "Indirect Incomes",
  "Investments",
  "Loans & Advances (Asset)",
  "Loans (Liability)",
  "Misc. Expenses (ASSET)",
  "Provisions",
  "Purchase Accounts",
  "Reserves & Surplus",
  "Sales Accounts",
  "Secured Loans",
  "Stock-in-Hand",
  "Sundry Creditors",
  "Sundry Debtors",
  "Suspense A/c",
  "Unsecured Loans",
]);

export type PartyRole = "customer" | "supplier";

/** A customer under Sundry Debtors, a supplier under Sundry Creditors, else no party. */
export function partyRole(ledger: TallyLedger): PartyRole | null {
  if (ledger.reservedName !== "") return null;
  if (ledger.parent === "Sundry Debtors") return "customer";
  if (ledger.parent === "Sundry Creditors") return "supplier";
  return null;
}

export type MastersPreview = {
  company: string;
  isEmpty: boolean;
  mappable: number;
  reservedSkipped: number;
  undecidable: number;
  undecidableGroups: { group: string; ledgers: number }[];
  sampleNames: string[];
};

const SAMPLE_SIZE = 5;

/** What the ledgers would bring across: mapped, Tally's own and those under the user's groups. */
export function previewMasters(company: string, ledgers: TallyLedger[]): MastersPreview {
  const mapped: string[] = [];
  let reservedSkipped = 0;
  const undecided = new Map<string, number>();
  for (const ledger of ledgers) {
    if (ledger.reservedName !== "") reservedSkipped += 1;
    else if (builtInGroups.has(ledger.parent)) mapped.push(ledger.name);
    else undecided.set(ledger.parent, (undecided.get(ledger.parent) ?? 0) + 1);
  }
  const undecidableGroups = [...undecided].map(([group, count]) => ({ group, ledgers: count }));
  return {
    company,
    isEmpty: ledgers.length === 0,
    mappable: mapped.length,
    reservedSkipped,
    undecidable: undecidableGroups.reduce((sum, group) => sum + group.ledgers, 0),
    undecidableGroups,
    sampleNames: mapped.slice(0, SAMPLE_SIZE),
  };
}
