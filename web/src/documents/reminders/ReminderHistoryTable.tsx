import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { formatDateTime } from "../../foundation/format/dateFormat";
import { Badge } from "../../foundation/ui/Badge";
import type { PaymentReminderItem } from "../api/paymentReminders";
import { reminderStatusText } from "./reminderGroups";

export type ReminderHistoryTableProps = { items: PaymentReminderItem[] };

/** The reminders that are done, one row each. */
export function ReminderHistoryTable({ items }: ReminderHistoryTableProps) {
  const { t } = useTranslation();
  return (
    <table className="table table-sm mb-0">
      <thead>
        <tr>
          <th>{t("label.invoice", "Invoice")}</th>
          <th>{t("label.customer", "Customer")}</th>
          <th>{t("label.to", "To")}</th>
          <th>{t("label.subject", "Subject")}</th>
          <th>{t("label.status", "Status")}</th>
          <th>{t("label.date", "Date")}</th>
        </tr>
      </thead>
      <tbody>
        {items.map((item) => (
          <tr key={item.id}>
            <td>
              <Link to="/documents/$type/edit/$id" params={{ type: "invoice", id: item.documentId }}>
                {item.documentNumber || "—"}
              </Link>
            </td>
            <td>{item.accountName || "—"}</td>
            <td>{item.recipient}</td>
            <td>{item.subject}</td>
            <td>
              <Badge tone={item.status === "sent" ? "success" : "neutral"}>
                {reminderStatusText(item.status)}
              </Badge>
              {item.statusMessage !== "" && (
                <div className="small text-body-secondary">{item.statusMessage}</div>
              )}
            </td>
            <td>{formatDateTime(item.sentOn || item.createdOn)}</td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}
