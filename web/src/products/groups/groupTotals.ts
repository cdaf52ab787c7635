/** A line of a product group as its arithmetic needs it. */
export type GroupLineAmounts = {
  quantity: number;
  salePrice: number;
  purchasePrice?: number | null;
  discount: number;
  /** false: a percentage; true: a fixed amount per unit. */
  discountType: boolean;
  taxCodeId?: string | number | null;
};

export type GroupTaxCode = { id: string | number; percentage?: number | string | null };

export type GroupTotals = {
  lines: { total: number; tax: number }[];
  amountSubtotal: number;
  amountTax: number;
  amountIncludingTax: number;
  purchasePrice: number;
  profit: number;
  /** Profit as a percentage of the subtotal; 0 when the subtotal is 0. */
  marginPercent: number;
};

function rateOf(taxCodeId: GroupLineAmounts["taxCodeId"], taxCodes: readonly GroupTaxCode[]): number {
  if (taxCodeId === null || taxCodeId === undefined) return 0;
  const code = taxCodes.find((entry) => String(entry.id) === String(taxCodeId));
  const rate = Number(code?.percentage ?? 0);
  return Number.isFinite(rate) ? rate : 0;
}

/** The group's line totals, taxes, sums and margin, all unrounded. */
export function productGroupTotals(
  lines: readonly GroupLineAmounts[],
  taxCodes: readonly GroupTaxCode[],
): GroupTotals {
  const lineAmounts = lines.map((line) => {
    const gross = line.salePrice * line.quantity;
    const total = line.discountType
      ? Math.max(0, gross - line.discount * line.quantity)
      : Math.max(0, gross * (1 - line.discount / 100));
    return { total, tax: (total * rateOf(line.taxCodeId, taxCodes)) / 100 };
  });
  const amountSubtotal = lineAmounts.reduce((sum, line) => sum + line.total, 0);
  const amountTax = lineAmounts.reduce((sum, line) => sum + line.tax, 0);
  const purchasePrice = lines.reduce((sum, line) => sum + (line.purchasePrice ?? 0) * line.quantity, 0);
  const profit = amountSubtotal - purchasePrice;
  return {
    lines: lineAmounts,
    amountSubtotal,
    amountTax,
    amountIncludingTax: amountSubtotal + amountTax,
    purchasePrice,
    profit,
    marginPercent: amountSubtotal === 0 ? 0 : (profit / amountSubtotal) * 100,
  };
}
