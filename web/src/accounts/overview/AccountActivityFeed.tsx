import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatMoney } from "../../foundation/format/numberFormat";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  accountCrmQuery,
  accountDocumentsQuery,
  accountNotesQuery,
  accountPaymentsQuery,
} from "../api/accountOverview";
import { useDeleteActivity } from "../api/crmActivities";
import { activityKindInfo, type ActivityKind } from "../model/activityKinds";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { feedText, sortFeed, visibleFeed, type FeedItem } from "../model/accountOverview";
import { crmChannels } from "./crmChannels";

export type AccountActivityFeedProps = {
  accountId: string;
  isCustomer: boolean;
  isSupplier: boolean;
  onDocuments: () => void;
  /** Opens the activity dialog for a new activity of the kind. */
  onLog: (kind: ActivityKind) => void;
};

/** What was said, written, sent and paid on the account, newest first. */
export function AccountActivityFeed({
  accountId,
  isCustomer,
  isSupplier,
  onDocuments,
  onLog,
}: AccountActivityFeedProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const [expanded, setExpanded] = useState(false);
  const crm = useQuery(accountCrmQuery(accountId));
  const notes = useQuery(accountNotesQuery(accountId));
  const invoices = useQuery({ ...accountDocumentsQuery(accountId, "invoice", 1), enabled: isCustomer });
  const purchases = useQuery({ ...accountDocumentsQuery(accountId, "purchase", 1), enabled: isSupplier });
  const received = useQuery({ ...accountPaymentsQuery("customer", accountId, 10), enabled: isCustomer });
  const made = useQuery({ ...accountPaymentsQuery("supplier", accountId, 10), enabled: isSupplier });
  const remove = useDeleteActivity(accountId);

  const items: FeedItem[] = [];
  for (const channel of crmChannels) {
    for (const activity of crm.data?.[channel.key] ?? []) {
      items.push({
        key: `${channel.kind}-${activity.id}`,
        icon: channel.icon,
        title: activity.subject || t(channel.labelKey, channel.label),
        detail: feedText(activity.notes),
        date: activity.date ?? "",
        activity: { kind: channel.kind, id: activity.id },
      });
    }
  }
  for (const note of notes.data ?? []) {
    items.push({
      key: `note-${note.id}`,
      icon: "fa-note-sticky",
      title: note.subject || t("label.note", "Note"),
      detail: feedText(note.note),
      date: note.createdOn ?? "",
    });
  }
  const documentItems = (rows: typeof invoices.data, prefix: string, word: string) => {
    for (const row of rows?.rows ?? []) {
      items.push({
        key: `${prefix}-${row.id}`,
        icon: "fa-file-invoice",
        title: `${word} ${row.documentNumber ?? ""}`.trim(),
        detail: formatMoney(row.amountGrandTotal),
        date: row.createdOn ?? "",
      });
    }
  };
  if (isCustomer) documentItems(invoices.data, "invoice", t("label.invoice", "Invoice"));
  if (isSupplier) documentItems(purchases.data, "purchase", t("label.purchase", "Purchase"));
  const paymentItems = (rows: typeof received.data, prefix: string, title: string) => {
    for (const payment of rows ?? []) {
      items.push({
        key: `${prefix}-${payment.id}`,
        icon: "fa-money-bill-wave",
        title,
        detail: [formatMoney(payment.amountPayment), payment.documentNumber ?? ""]
          .filter(Boolean)
          .join(" · "),
        date: payment.datePayment ?? "",
      });
    }
  };
  if (isCustomer) paymentItems(received.data, "received", t("label.payment_received", "Payment received"));
  if (isSupplier) paymentItems(made.data, "made", t("label.payment_made", "Payment made"));

  const feed = sortFeed(items);
  const nothingLoaded = [crm, notes, invoices, purchases, received, made].every(
    (query) => query.data === undefined,
  );

  const onDelete = async (activity: { kind: ActivityKind; id: string }) => {
    const confirmed = await confirm({
      body: t("label.delete_activity_confirm", "Delete this activity?"),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (!confirmed) return;
    remove.mutate(activity, {
      onSuccess: () => flash.success("delete_success", "Activity deleted."),
      onError: () =>
        flash.toast.error(
          t("message.activity_delete_failed", "Could not delete the activity. Please try again."),
        ),
    });
  };

  return (
    <Card
      title={t("label.activity", "Activity")}
      actions={
        <div className="d-flex gap-2 align-items-center">
          <Button variant="ghost" size="sm" onClick={onDocuments}>
            {t("label.documents", "Documents")}
          </Button>
          <RowActionsMenu
            trigger="button"
            label={t("label.log_activity", "Log activity")}
            triggerContent={t("label.log_activity", "Log activity")}
            actions={crmChannels.map((channel) => ({
              key: channel.kind,
              label: t(activityKindInfo[channel.kind].labelKey, activityKindInfo[channel.kind].label),
              icon: channel.icon,
              onClick: () => onLog(channel.kind),
            }))}
          />
        </div>
      }
    >
      {nothingLoaded ? (
        <div className="placeholder-glow" aria-busy="true">
          {Array.from({ length: 4 }, (_, index) => (
            <span key={index} className="placeholder col-12 mb-2" />
          ))}
        </div>
      ) : feed.length === 0 ? (
        <p className="text-muted mb-0">
          {t("label.no_account_activity", "No activity on this account yet.")}
        </p>
      ) : (
        <>
          <ul
            className="list-unstyled mb-0 d-flex flex-column gap-2"
            aria-label={t("label.activity", "Activity")}
          >
            {visibleFeed(feed, expanded).map((item) => (
              <li key={item.key} className="d-flex gap-2 align-items-start">
                <i className={`fas ${item.icon} fa-fw mt-1 text-muted`} aria-hidden="true" />
                <div className="flex-grow-1">
                  <div className="fw-medium">{item.title}</div>
                  {item.detail !== "" && <div className="small text-muted">{item.detail}</div>}
                </div>
                <span className="small text-muted text-nowrap">{formatDate(item.date)}</span>
                {item.activity !== undefined && (
                  <Button
                    variant="ghost"
                    size="sm"
                    aria-label={t("label.delete", "Delete")}
                    onClick={() => void onDelete(item.activity as { kind: ActivityKind; id: string })}
                  >
                    <i className="fas fa-trash" aria-hidden="true" />
                  </Button>
                )}
              </li>
            ))}
          </ul>
          {feed.length > 10 && (
            <div className="text-center mt-2">
              <Button variant="ghost" size="sm" onClick={() => setExpanded((current) => !current)}>
                {expanded ? t("label.show_less", "Show less") : t("label.show_more", "Show more")}
              </Button>
            </div>
          )}
        </>
      )}
    </Card>
  );
}
