import { formatNumber, readNumber } from "../../foundation/format/numberFormat";

/** A member's name: first, middle and last name joined by blanks; null when all are empty. */
export function memberName(member: {
  firstName: string | null;
  middleName: string | null;
  lastName: string | null;
}): string | null {
  const name = [member.firstName, member.middleName, member.lastName]
    .filter((part) => part !== null && part.trim() !== "")
    .join(" ");
  return name === "" ? null : name;
}

/** A number with two decimals in the user's format; "—" when missing or unreadable. */
export function decimalCell(value: unknown): string {
  const number = typeof value === "string" && value.trim() !== "" ? Number(value) : readNumber(value);
  return number === null || !Number.isFinite(number) ? "—" : formatNumber(number, 2);
}

export type LeaveCell = { text: string; tone: "unknown" | "away" | "none" };

/** Leave in the next four weeks: unknown without an employee, "<n>d" when away, else "0". */
export function leaveCell(days: number | string | null): LeaveCell {
  if (days === null) return { text: "—", tone: "unknown" };
  const number = Number(days);
  if (Number.isFinite(number) && number > 0) return { text: `${String(number)}d`, tone: "away" };
  return { text: "0", tone: "none" };
}
