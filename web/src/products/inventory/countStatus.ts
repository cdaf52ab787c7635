/** A count status as its badge shows it; an unknown status is shown as it comes. */
export function countStatusBadge(status: string): {
  label: string;
  key: string | null;
  tone: "info" | "success" | "neutral";
} {
  if (status === "open") return { label: "Counting", key: "label.count_status_open", tone: "info" };
  if (status === "posted") return { label: "Finished", key: "label.count_status_posted", tone: "success" };
  if (status === "cancelled")
    return { label: "Cancelled", key: "label.count_status_cancelled", tone: "neutral" };
  return { label: status, key: null, tone: "neutral" };
}
