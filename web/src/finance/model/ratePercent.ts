/** A rate as a percentage: at most five decimals, trailing zeros dropped; "—" when empty; other text unchanged. */
export function formatRatePercent(value: number | string | null | undefined): string {
  if (value === null || value === undefined || value === "") return "—";
  const number = typeof value === "number" ? value : Number(value);
  if (!Number.isFinite(number)) return String(value);
  return `${String(Number(number.toFixed(5)))}%`;
}
