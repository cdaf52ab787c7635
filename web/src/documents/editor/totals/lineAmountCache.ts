import { computeLineAmount, type LineAmount, type LineAmountOf, type MoneyLine } from "../../money/money";

/**
 * Each line's amounts, worked out once per line. The form's lines are replaced and never changed
 * in place, so after a keystroke in one line of a long document the totals work out that line
 * alone again and read the others from here.
 */
export function cachedLineAmounts(): LineAmountOf {
  const withoutTax = new WeakMap<MoneyLine, LineAmount>();
  const withTax = new WeakMap<MoneyLine, LineAmount>();
  return (line, pricesIncludeTax) => {
    const cache = pricesIncludeTax ? withTax : withoutTax;
    let amount = cache.get(line);
    if (amount === undefined) {
      amount = computeLineAmount(line, pricesIncludeTax);
      cache.set(line, amount);
    }
    return amount;
  };
}
