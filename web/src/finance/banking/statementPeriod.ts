import { formatDate } from "../../foundation/format/dateFormat";

/** A statement's period in the user's date format: "from – to", one of them, or "—". */
export function statementPeriod(from: string | null, to: string | null): string {
  return (
    [from, to]
      .filter((part): part is string => part !== null && part !== "")
      .map(formatDate)
      .join(" – ") || "—"
  );
}
