/** The line under the success rate: the change against the 30 days before, one decimal. */
export function successRateLine(delta: number | null | undefined): string {
  const value = Number(delta ?? 0);
  if (!Number.isFinite(value) || value === 0) return "vs prev 30d";
  return `${value >= 0 ? "+" : ""}${value.toFixed(1)}% vs prev 30d`;
}

/** The average processing time in minutes with one decimal; "—" when there is none. */
export function averageMinutes(seconds: number | null | undefined): string {
  const value = Number(seconds ?? 0);
  return !Number.isFinite(value) || value === 0 ? "—" : `${(value / 60).toFixed(1)} min`;
}

const transactionTones: Record<string, string> = {
  completed: "text-bg-success",
  error: "text-bg-danger",
  start: "text-bg-secondary",
  in_progress: "text-bg-warning",
};

/** The badge class of a transaction's status; grey for another. */
export const transactionStatusClass = (status: string) => transactionTones[status] ?? "text-bg-secondary";
