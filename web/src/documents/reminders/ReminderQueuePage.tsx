import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Alert } from "../../foundation/ui/Badge";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { EmptyState } from "../../foundation/ui/EmptyState";
import { TabPanel, Tabs } from "../../foundation/ui/Tabs";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  paymentRemindersQuery,
  useDiscardReminders,
  useSendReminders,
  type PaymentReminderItem,
  type ReminderView,
} from "../api/paymentReminders";
import { ReminderGroupCard } from "./ReminderGroupCard";
import { ReminderHistoryTable } from "./ReminderHistoryTable";
import { groupRemindersByRecipient, type ReminderGroup } from "./reminderGroups";

const idPrefix = "payment-reminders";

/** The payment reminders waiting for review, going out next, and sent before. */
export function ReminderQueuePage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const [tab, setTab] = useState<ReminderView>("review");
  const current = useQuery(paymentRemindersQuery(tab));
  // Both badges come from the review answer, which every change reloads.
  const counts = useQuery(paymentRemindersQuery("review")).data?.counts;
  const send = useSendReminders();
  const discard = useDiscardReminders();
  const busy = send.isPending || discard.isPending;
  const failed = (failure: Error) => flash.toast.error(failure.message);

  const onSend = (group: ReminderGroup<PaymentReminderItem>) =>
    send.mutate(
      group.items.map((item) => item.id),
      {
        onSuccess: (results) => {
          for (const result of results) {
            if (result.outcome === "sent") flash.toast.success(result.message);
            else flash.toast.error(result.message);
          }
        },
        onError: failed,
      },
    );

  const onDiscard = async (group: ReminderGroup<PaymentReminderItem>) => {
    const confirmed = await confirm({
      title: t("label.payment_reminder_discard_confirm", "Discard this reminder to {{to}}?", {
        to: group.recipient,
      }),
      tone: "danger",
      confirmLabel: t("label.discard", "Discard"),
    });
    if (!confirmed) return;
    discard.mutate(
      group.items.map((item) => item.id),
      {
        onSuccess: () => flash.success("crm_payment_reminder_discarded", "Reminder discarded."),
        onError: failed,
      },
    );
  };

  const emptyTitles: Record<ReminderView, string> = {
    review: t("label.payment_reminders_none_review", "Nothing waiting for review"),
    queued: t("label.payment_reminders_none_queued", "Nothing waiting to go out"),
    history: t("label.payment_reminders_none_history", "No reminders yet"),
  };

  const body = () => {
    if (current.isPending) return <p className="mb-0">{t("label.loading", "Loading…")}</p>;
    if (current.isError) return <Alert tone="error">{current.error.message}</Alert>;
    const items = current.data.items;
    if (items.length === 0) {
      return (
        <EmptyState
          icon="fa-file-invoice-dollar"
          title={emptyTitles[tab]}
          description={t(
            "label.payment_reminders_empty_help",
            "Reminders appear here as your invoice reminder terms reach each step — Settings → Reminder Terms.",
          )}
        />
      );
    }
    if (tab === "history") return <ReminderHistoryTable items={items} />;
    return (
      <div className="d-grid gap-3">
        {groupRemindersByRecipient(items).map((group) => (
          <ReminderGroupCard
            key={group.key}
            group={group}
            {...(tab === "review"
              ? { actions: { busy, onSend: () => onSend(group), onDiscard: () => void onDiscard(group) } }
              : {})}
          />
        ))}
      </div>
    );
  };

  return (
    <div className="container-fluid py-3">
      <PageHeader
        title={t("label.payment_reminders", "Payment reminders")}
        subtitle={t(
          "label.payment_reminders_subtitle",
          "Prepared by your reminder terms. One card is one e-mail: a customer's overdue invoices go out together.",
        )}
        actions={
          <Link to="/settings/document-reminder-terms" className="btn btn-soft btn-sm">
            {t("label.reminder_terms", "Reminder terms")}
          </Link>
        }
      />
      <Tabs
        idPrefix={idPrefix}
        active={tab}
        onChange={(key) => setTab(key as ReminderView)}
        items={[
          {
            key: "review",
            label: t("label.payment_reminders_review", "To review"),
            badge: counts?.review ?? 0,
            badgeTone: "warning",
          },
          {
            key: "queued",
            label: t("label.payment_reminders_queued", "Going out next"),
            badge: counts?.queued ?? 0,
          },
          { key: "history", label: t("label.history", "History") },
        ]}
      />
      <TabPanel idPrefix={idPrefix} active={tab}>
        <div className="card-body">{body()}</div>
      </TabPanel>
    </div>
  );
}
