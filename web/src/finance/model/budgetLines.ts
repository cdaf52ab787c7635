export type EditedBudgetLine = {
  ledgerAccountId: string;
  costCenterId: string;
  period: string;
  budgetedAmount: string;
};

export type SavedLine = {
  ledgerAccountId: string;
  costCenterId: string | null;
  period: string;
  budgetedAmount: number;
};

/** The lines a save sends: those with both a ledger account and a period; the others are dropped. */
export function linesToSave(lines: readonly EditedBudgetLine[]): SavedLine[] {
  return lines
    .filter((line) => line.ledgerAccountId !== "" && line.period !== "")
    .map((line) => {
      const amount = Number(line.budgetedAmount);
      return {
        ledgerAccountId: line.ledgerAccountId,
        costCenterId: line.costCenterId === "" ? null : line.costCenterId,
        period: line.period,
        budgetedAmount: line.budgetedAmount.trim() === "" || !Number.isFinite(amount) ? 0 : amount,
      };
    });
}
