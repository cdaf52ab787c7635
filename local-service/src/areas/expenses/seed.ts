/** An expense as the ledger booked it: money out (debit) or money back in (credit). Amounts in cents. */
export type StoredExpense = {
  id: number;
  date: string;
  contraAccountName: string | null;
  contraAccountNumber: string | null;
  description: string | null;
  debitCredit: "debit" | "credit";
  amount: number;
};

const payees = [
  { name: "Office Depot", number: "6100" },
  { name: "NORTHWIND SUPPLIES LTD", number: "6200" },
  { name: "City Power & Light", number: "6300" },
  { name: "Harbour Telecom", number: "6310" },
  { name: "Parkside Lettings", number: "6400" },
];
const costs = ["Printer paper", "Packing material", "Electricity", "Phone and internet", "Office rent"];

/**
 * The demo company's expenses: 30 costs over October and November 2026, four refunds among them
 * (money in), and one cost without a description or payee.
 */
export function seedExpenses(): StoredExpense[] {
  const rows = Array.from({ length: 30 }, (_, index): StoredExpense => {
    const payee = payees[index % payees.length] ?? { name: "Office Depot", number: "6100" };
    const refund = index % 8 === 5;
    return {
      id: index + 1,
      date: `2026-${index < 15 ? "10" : "11"}-${String((index % 15) * 2 + 1).padStart(2, "0")}`,
      contraAccountName: payee.name,
      contraAccountNumber: payee.number,
      description: `${refund ? "Refund: " : ""}${costs[index % costs.length] ?? "Cost"}`,
      debitCredit: refund ? "credit" : "debit",
      amount: 1500 + ((index * 4409) % 60000),
    };
  });
  rows.push({
    id: 31,
    date: "2026-11-30",
    contraAccountName: null,
    contraAccountNumber: null,
    description: null,
    debitCredit: "debit",
    amount: 990,
  });
  return rows;
}
