import { translate } from "../../foundation/i18n/i18n";

const statusClasses: Record<string, string> = {
  open: "bg-primary",
  "in-progress": "bg-warning text-dark",
  closed: "bg-secondary",
};

/** A ticket's status as a coloured badge. */
export function TicketStatusBadge({ status }: { status: string }) {
  if (!status) return null;
  return <span className={`badge ${statusClasses[status] ?? "bg-light text-dark"}`}>{status}</span>;
}

/** A ticket's title, or "(no title)". */
export const ticketTitle = (title: string) => title || translate("label.no_title", "(no title)");
