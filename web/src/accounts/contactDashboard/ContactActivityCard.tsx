import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { formatDateTime } from "../../foundation/format/dateFormat";
import { htmlToText } from "../../foundation/safety/htmlToText";
import { Alert } from "../../foundation/ui/Badge";
import { Card } from "../../foundation/ui/Card";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { activityOptionsQuery, noActivityOptions, useDeleteActivity } from "../api/crmActivities";
import { contactCrmQuery } from "../api/contactDashboard";
import { wireToDate } from "../model/activityDates";
import type { ActivityItem, ActivityKind } from "../model/activityKinds";
import { contactChannels, contactTimeline, type ContactChannelKey } from "../model/contactDashboard";

export type ContactActivityCardProps = {
  contactId: string;
  /** The account activities are logged against, or null. */
  accountId: string | null;
  onLog: (kind: ActivityKind) => void;
  onEdit: (kind: ActivityKind, item: ActivityItem) => void;
};

/** Every activity logged with the person, by channel, newest first. */
export function ContactActivityCard({ contactId, accountId, onLog, onEdit }: ContactActivityCardProps) {
  const { t } = useTranslation();
  const confirm = useConfirm();
  const flash = useFlash();
  const crm = useQuery(contactCrmQuery(contactId));
  const options = useQuery(activityOptionsQuery()).data ?? noActivityOptions;
  const remove = useDeleteActivity(accountId, contactId);
  const [channel, setChannel] = useState<ContactChannelKey | "">("");
  const timeline = contactTimeline(crm.data ?? {}, channel);
  const label = (value: string) =>
    [...options.meetingOutcome, ...options.duration].find((option) => option.value === value)?.label ?? value;

  const onDelete = async (kind: ActivityKind, activityId: string) => {
    const confirmed = await confirm({
      body: t("label.delete_activity_confirm", "Delete this activity?"),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (confirmed)
      remove.mutate({ kind, id: activityId }, { onError: (failure) => flash.toast.error(failure.message) });
  };

  return (
    <Card
      title={t("label.activity_count", { count: timeline.length, defaultValue: "Activity ({{count}})" })}
      actions={
        <div className="d-flex gap-2 align-items-center">
          <NativeSelect
            aria-label={t("label.channel", "Channel")}
            className="form-select-sm w-auto"
            value={channel}
            onChange={(value) => setChannel(value as ContactChannelKey | "")}
            placeholder={t("label.all_channels", "All channels")}
            options={contactChannels.map((entry) => ({
              value: entry.key,
              label: `${t(entry.labelKey, entry.label)} (${crm.data?.[entry.key].length ?? 0})`,
            }))}
          />
          {accountId !== null && (
            <RowActionsMenu
              trigger="button"
              label={t("label.log_activity", "Log activity")}
              triggerContent={t("label.log_activity", "Log activity")}
              actions={contactChannels.map((entry) => ({
                key: entry.key,
                label: t(entry.labelKey, entry.label),
                icon: entry.icon,
                onClick: () => onLog(entry.kind),
              }))}
            />
          )}
        </div>
      }
    >
      {crm.isError ? (
        <Alert tone="error">{crm.error.message}</Alert>
      ) : !crm.data ? (
        <div className="placeholder-glow" aria-busy="true">
          {Array.from({ length: 4 }, (_, index) => (
            <span key={index} className="placeholder col-12 mb-2" />
          ))}
        </div>
      ) : timeline.length === 0 ? (
        <p className="text-muted mb-0">{t("label.no_activity_logged", "No activity logged.")}</p>
      ) : (
        <ul
          className="list-unstyled mb-0 d-flex flex-column gap-3"
          aria-label={t("label.timeline", "Timeline")}
        >
          {timeline.map((entry) => {
            const moment = wireToDate(entry.date);
            return (
              <li key={entry.key} className="d-flex gap-2 align-items-start">
                <span className="badge rounded-pill text-bg-light border">
                  <i className={`fas ${entry.channel.icon} fa-fw`} aria-hidden="true" />
                </span>
                <div className="flex-grow-1">
                  <div className="fw-medium">
                    {[t(entry.channel.labelKey, entry.channel.label), ...entry.extras.map(label)].join(" · ")}
                  </div>
                  <div className="small text-muted">{moment ? formatDateTime(moment) : "—"}</div>
                  {typeof entry.activity.notes === "string" && entry.activity.notes !== "" && (
                    <div className="text-preline">{htmlToText(entry.activity.notes)}</div>
                  )}
                </div>
                <RowActionsMenu
                  actions={[
                    {
                      key: "edit",
                      label: t("label.edit", "Edit"),
                      icon: "fa-pen",
                      onClick: () => onEdit(entry.channel.kind, entry.activity),
                    },
                    {
                      key: "delete",
                      label: t("label.delete", "Delete"),
                      icon: "fa-trash",
                      danger: true,
                      onClick: () => void onDelete(entry.channel.kind, entry.activity.id),
                    },
                  ]}
                />
              </li>
            );
          })}
        </ul>
      )}
    </Card>
  );
}
