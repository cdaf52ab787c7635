import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatNumber } from "../../foundation/format/numberFormat";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import type { PaymentReminderItem } from "../api/paymentReminders";
import type { ReminderGroup } from "./reminderGroups";

export type ReminderGroupCardProps = {
  group: ReminderGroup<PaymentReminderItem>;
  /** Send and Discard; absent on the tab of reminders going out next. */
  actions?: { busy: boolean; onSend: () => void; onDiscard: () => void };
};

/** One e-mail of the queue: who gets it, at which level, and the overdue invoices it names. */
export function ReminderGroupCard({ group, actions }: ReminderGroupCardProps) {
  const { t } = useTranslation();
  const [showMessage, setShowMessage] = useState(false);
  const lead = group.lead;

  return (
    <section className="border rounded p-3" aria-label={group.accountName || group.recipient}>
      <div className="d-flex justify-content-between gap-3">
        <div>
          <div className="fw-bold">{group.accountName || group.recipient}</div>
          <div className="small text-body-secondary">
            {t("label.to", "To")} {group.recipient} ·{" "}
            {t("label.payment_reminder_level", "Level {{n}}", { n: lead.level })}
            {lead.workflowName !== "" && ` · ${lead.workflowName}`}
          </div>
          <div>{lead.subject}</div>
        </div>
        {actions !== undefined && (
          <div className="d-flex align-items-start gap-2">
            <Button size="sm" variant="ghost" disabled={actions.busy} onClick={actions.onDiscard}>
              {t("label.discard", "Discard")}
            </Button>
            <Button size="sm" variant="primary" disabled={actions.busy} onClick={actions.onSend}>
              <i className="fas fa-paper-plane me-1" aria-hidden="true" />
              {t("label.send", "Send")}
            </Button>
          </div>
        )}
      </div>
      {lead.statusMessage !== "" && (
        <Alert tone="warning" className="small my-2">
          {lead.statusMessage}
        </Alert>
      )}
      <table className="table table-sm mb-1 mt-2">
        <thead>
          <tr>
            <th>{t("label.invoice", "Invoice")}</th>
            <th>{t("label.due_date", "Due date")}</th>
            <th className="text-end">{t("label.total", "Total")}</th>
          </tr>
        </thead>
        <tbody>
          {group.items.map((item) => (
            <tr key={item.id}>
              <td>
                <Link to="/documents/$type/edit/$id" params={{ type: "invoice", id: item.documentId }}>
                  {item.documentNumber || "—"}
                </Link>
              </td>
              <td>{formatDate(item.dueOn)}</td>
              <td className="text-end">
                {formatNumber(item.amountTotal)} {item.currency}
              </td>
            </tr>
          ))}
        </tbody>
      </table>
      <Button size="sm" variant="ghost" className="px-0" onClick={() => setShowMessage((shown) => !shown)}>
        {showMessage ? t("label.hide_message", "Hide message") : t("label.show_message", "Show message")}
      </Button>
      {showMessage && <pre className="text-wrap small mb-0">{lead.body}</pre>}
    </section>
  );
}
