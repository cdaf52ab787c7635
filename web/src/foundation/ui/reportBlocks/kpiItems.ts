export type KpiTone = "neutral" | "info" | "success" | "warning" | "danger";

export type KpiItem = {
  key: string;
  label: string;
  money?: number | string | null;
  value?: number | string | null;
  amount?: number | string | null;
  detail?: string | null;
  tone?: KpiTone;
};

export type DocumentStat = { numberOfDocuments: number; amount: number | string };

/** A KPI cell from a document count: the count as the value, the amount beneath it. */
export function kpiItem(
  key: string,
  label: string,
  stat: DocumentStat | null | undefined,
  tone?: KpiTone,
): KpiItem {
  return { key, label, value: stat?.numberOfDocuments, amount: stat?.amount, tone };
}

/** True for a missing, empty or "—" value, the number 0 and a text that parses to 0. */
export function isZeroValue(value: unknown): boolean {
  if (value === null || value === undefined) return true;
  if (typeof value === "number") return value === 0;
  if (typeof value !== "string") return false;
  const text = value.trim();
  if (text === "" || text === "—") return true;
  return Number.parseFloat(text) === 0;
}
