import { describe, expect, it } from "vitest";
import { linesToSave } from "./budgetLines";

const line = (ledgerAccountId: string, period: string, budgetedAmount = "100", costCenterId = "") => ({
  ledgerAccountId,
  costCenterId,
  period,
  budgetedAmount,
});

describe("linesToSave", () => {
  it("drops lines without a ledger account or a period", () => {
    expect(linesToSave([line("27", "2026-01"), line("", "2026-02"), line("29", "")])).toEqual([
      { ledgerAccountId: "27", costCenterId: null, period: "2026-01", budgetedAmount: 100 },
    ]);
  });

  it.each([
    ["", 0],
    ["1250.5", 1250.5],
    ["-40", -40],
  ])("sends the amount %j as %d", (amount, expected) => {
    expect(linesToSave([line("27", "2026-01", amount, "3")])[0]).toMatchObject({
      costCenterId: "3",
      budgetedAmount: expected,
    });
  });
});
