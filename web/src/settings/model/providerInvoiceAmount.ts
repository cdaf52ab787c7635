import type { Tone } from "../../foundation/ui/Badge";

/**
 * An amount with two decimals and the invoice's own separators, thousands every three digits;
 * "—" when missing, the value as sent when it is no number.
 */
export function formatInvoiceAmount(
  value: number | string | null | undefined,
  decimalSeparator: string | null | undefined,
  thousandSeparator: string | null | undefined,
): string {
  if (value === null || value === undefined || value === "") return "—";
  const number = typeof value === "number" ? value : Number(value);
  if (!Number.isFinite(number)) return String(value);
  const [whole = "0", cents = "00"] = Math.abs(number).toFixed(2).split(".");
  const grouped = whole.replace(/\B(?=(\d{3})+(?!\d))/g, thousandSeparator ?? "");
  return `${number < 0 ? "-" : ""}${grouped}${decimalSeparator ?? "."}${cents}`;
}

const statuses: Record<number, { label: string; tone: Tone }> = {
  1: { label: "Draft", tone: "neutral" },
  2: { label: "Sent", tone: "primary" },
  3: { label: "Paid", tone: "success" },
  4: { label: "Overdue", tone: "error" },
};

/** A provider invoice's status as a badge: its word and tone, other values as their number. */
export function invoiceStatus(status: number | null | undefined): { label: string; tone: Tone } {
  return (
    (status !== null && status !== undefined && statuses[status]) || {
      label: String(status ?? "—"),
      tone: "neutral",
    }
  );
}
