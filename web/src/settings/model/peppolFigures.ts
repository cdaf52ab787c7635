/** Completed as a whole percentage of sent; 0 when nothing was sent. */
export function successRate(sent: number, completed: number): number {
  return sent > 0 ? Math.round((completed / sent) * 100) : 0;
}

/** The average processing time in minutes with one decimal, or "—" when there is none. */
export function averageMinutes(seconds: number): string {
  return seconds ? `${(seconds / 60).toFixed(1)} min` : "—";
}

/** The JSON of a lookup's answer, indented by two spaces. */
export const lookupText = (data: unknown) => JSON.stringify(data, null, 2);
