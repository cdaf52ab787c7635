import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { readApiError } from "../api/apiError";
import { formatDateTime } from "../format/dateFormat";
import { keyLabel } from "../format/keyLabel";
import { Alert } from "../ui/Badge";
import { Button } from "../ui/Button";
import { UserAccountLayout } from "./UserAccountLayout";
import { accountKeys, notificationsQuery, sendJson, type Notification } from "./userAccountApi";
import { useOnePress } from "../actions/useOnePress";

type Id = Notification["id"];

const notificationPath = (id: Id) => `/api/v1/notifications/${encodeURIComponent(String(id))}`;

/** `/notifications/`: the user's notifications, to read, mark read and delete. */
export function NotificationsPage() {
  const { t } = useTranslation();
  const queryClient = useQueryClient();
  const list = useQuery(notificationsQuery());
  const [selected, setSelected] = useState<Set<Id>>(new Set());
  const [busy, setBusy] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const notifications = list.data?.notifications ?? [];
  const unreadCount = list.data?.unreadCount ?? 0;
  const allSelected = notifications.length > 0 && notifications.every((item) => selected.has(item.id));

  /** Runs the requests in order; the list refreshes and the selection empties after each success. */
  const runPress = useOnePress();
  const run = (requests: Array<() => Promise<Response>>) =>
    runPress.run(async () => {
      setBusy(true);
      setFailure(null);
      try {
        for (const request of requests) {
          const response = await request();
          if (!response.ok) throw await readApiError(response);
          setSelected(new Set());
          void queryClient.invalidateQueries({ queryKey: accountKeys.notifications() });
        }
      } catch (error) {
        setFailure(error instanceof Error ? error.message : String(error));
      } finally {
        setBusy(false);
      }
    });

  const markRead = (ids: Id[]) =>
    run(ids.map((id) => () => sendJson("POST", `${notificationPath(id)}/mark-read`)));
  const remove = (ids: Id[]) => run(ids.map((id) => () => sendJson("DELETE", notificationPath(id))));
  const toggle = (id: Id) => {
    const next = new Set(selected);
    if (next.has(id)) next.delete(id);
    else next.add(id);
    setSelected(next);
  };

  const body = list.isPending ? (
    <p className="text-muted m-3">{t("label.loading", { defaultValue: "Loading…" })}</p>
  ) : list.isError ? (
    <Alert tone="error" className="m-3">
      {list.error.message}
    </Alert>
  ) : notifications.length === 0 ? (
    <p className="text-muted m-3">{t("label.no_notifications", { defaultValue: "No notifications." })}</p>
  ) : (
    <ul className="list-group list-group-flush">
      {notifications.map((item) => (
        <li
          key={item.id}
          className={["list-group-item d-flex gap-3 account-notification", !item.isRead && "unread"]
            .filter(Boolean)
            .join(" ")}
        >
          <input
            type="checkbox"
            className="form-check-input mt-1"
            aria-label={item.notification}
            checked={selected.has(item.id)}
            disabled={busy}
            onChange={() => toggle(item.id)}
          />
          <div className="flex-grow-1">
            <div className="d-flex small text-muted">
              <span>
                {t(`notification_type.${item.notificationType}`, {
                  defaultValue: keyLabel(item.notificationType),
                })}{" "}
                · {t(`module.${item.module}`, { defaultValue: keyLabel(item.module) })}
              </span>
              <span className="ms-auto">{formatDateTime(item.createdOn)}</span>
            </div>
            <div>{item.notification}</div>
            {item.notificationText && (
              <div className="small text-muted fw-normal">{item.notificationText}</div>
            )}
            <div className="d-flex gap-3 mt-1 fw-normal">
              {item.downloadPath && (
                <a href={item.downloadPath} download>
                  <i className="fa-solid fa-download me-1" aria-hidden="true" />
                  {t("label.download", { defaultValue: "Download" })}
                </a>
              )}
              {!item.isRead && (
                <button
                  type="button"
                  className="btn btn-link btn-sm p-0"
                  disabled={busy}
                  onClick={() => void markRead([item.id])}
                >
                  {t("label.mark_read", { defaultValue: "Mark read" })}
                </button>
              )}
            </div>
          </div>
          <button
            type="button"
            className="btn btn-sm btn-link text-danger align-self-start"
            title={t("label.delete", { defaultValue: "Delete" })}
            aria-label={t("label.delete", { defaultValue: "Delete" })}
            disabled={busy}
            onClick={() => void remove([item.id])}
          >
            ×
          </button>
        </li>
      ))}
    </ul>
  );

  return (
    <UserAccountLayout>
      <div className="card">
        <div className="card-header d-flex flex-wrap align-items-center gap-2">
          <Button
            variant="secondary"
            size="sm"
            disabled={busy || notifications.length === 0}
            onClick={() =>
              setSelected(allSelected ? new Set() : new Set(notifications.map((item) => item.id)))
            }
          >
            {allSelected ? "Deselect all" : "Select all"}
          </Button>
          {selected.size > 0 && (
            <>
              <Button
                variant="secondary"
                size="sm"
                disabled={busy}
                onClick={() => void markRead([...selected])}
              >
                {t("label.mark_read", { defaultValue: "Mark read" })}
              </Button>
              <Button variant="danger" size="sm" disabled={busy} onClick={() => void remove([...selected])}>
                {t("label.delete_selected", { defaultValue: "Delete selected" })}
              </Button>
            </>
          )}
          <Button
            variant="secondary"
            size="sm"
            disabled={busy || unreadCount === 0}
            onClick={() => void run([() => sendJson("POST", "/api/v1/notifications/mark-all-read")])}
          >
            {t("label.mark_all_read", { defaultValue: "Mark all read" })}
          </Button>
          <span className="ms-auto small text-muted">
            {unreadCount}
            {" unread · "}
            {notifications.length}
            {" total"}
          </span>
        </div>
        {failure !== null && (
          <Alert tone="error" className="m-3">
            {failure}
          </Alert>
        )}
        {body}
      </div>
    </UserAccountLayout>
  );
}
