// The totals rows a design switches on that settle a document: what was paid in advance, the
// refundable security deposit, what is still due and the shipping.

export type SettlingAmounts = {
  advancePayment: number;
  securityDeposit: number;
  pendingPayment: number;
  shipping: number;
};

const rows: readonly { flag: string; caption: string; amount: keyof SettlingAmounts }[] = [
  { flag: "showAdvancePayment", caption: "Advance payment", amount: "advancePayment" },
  { flag: "showAmountSecurityDeposit", caption: "Refundable security deposit", amount: "securityDeposit" },
  { flag: "showPendingPayment", caption: "Pending payment", amount: "pendingPayment" },
  { flag: "showShippingAmount", caption: "Shipping", amount: "shipping" },
];

/** Caption and amount (two decimals) of each settling row whose flag is on, in the designer's order. */
export function settlingRows(flags: Record<string, unknown>, amounts: SettlingAmounts): [string, string][] {
  return rows
    .filter((row) => flags[row.flag] === true)
    .map((row) => [row.caption, amounts[row.amount].toFixed(2)]);
}
