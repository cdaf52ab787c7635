import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatDateTime } from "../../foundation/format/dateFormat";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { Textarea } from "../../foundation/ui/Input";
import { taskActivityQuery, useTaskComment, type CommentChange } from "../api/tasks";
import { wireToDate } from "../model/activityDates";
import { capitalised } from "../model/taskForm";

export type TaskActivityPanelProps = { taskId: string };

/** A time in the browser's local date and time; unreadable values as sent, "—" when empty. */
function timeText(value: string | null): string {
  if (!value) return "—";
  const moment = wireToDate(value);
  return moment ? formatDateTime(moment) : value;
}

/** A task's comments, where authors change their own, and its history of changes. */
export function TaskActivityPanel({ taskId }: TaskActivityPanelProps) {
  const { t } = useTranslation();
  const activity = useQuery(taskActivityQuery(taskId));
  const comment = useTaskComment(taskId);
  const [draft, setDraft] = useState("");
  const [editing, setEditing] = useState<{ id: string; text: string } | null>(null);
  const [failure, setFailure] = useState<string | null>(null);

  const send = (change: CommentChange, done?: () => void) => {
    setFailure(null);
    comment.mutate(change, { onSuccess: done, onError: (error) => setFailure(error.message) });
  };
  const userName = (userId: string | null) =>
    activity.data?.userOptions.find((option) => option.value === userId)?.label ?? userId ?? "—";

  if (activity.isError) return <Alert tone="error">{activity.error.message}</Alert>;
  if (!activity.data) return <p>{t("label.loading", "Loading…")}</p>;
  const { comments, history, currentUserId } = activity.data;

  return (
    <div className="d-flex flex-column gap-3">
      {failure !== null && <Alert tone="error">{failure}</Alert>}
      <Card title={t("label.comments", "Comments")}>
        <Textarea
          rows={2}
          aria-label={t("label.add_comment", "Add a comment…")}
          placeholder={t("label.add_comment", "Add a comment…")}
          value={draft}
          onChange={(event) => setDraft(event.target.value)}
        />
        <div className="text-end mt-2 mb-3">
          <Button
            size="sm"
            disabled={comment.isPending || draft.trim() === ""}
            onClick={() => send({ action: "add", comment: draft }, () => setDraft(""))}
          >
            {t("label.add", "Add")}
          </Button>
        </div>
        {comments.length === 0 ? (
          <p className="text-muted mb-0">{t("label.no_comments", "No comments yet.")}</p>
        ) : (
          <ul className="list-unstyled mb-0 d-flex flex-column gap-3">
            {comments.map((entry) => (
              <li key={entry.id}>
                <div className="d-flex justify-content-between small text-muted">
                  <span className="fw-semibold text-body">{userName(entry.userId)}</span>
                  <span>{timeText(entry.createdOn)}</span>
                </div>
                {editing?.id === entry.id ? (
                  <>
                    <Textarea
                      rows={2}
                      aria-label={t("label.edit_comment", "Edit comment")}
                      value={editing.text}
                      onChange={(event) => setEditing({ id: entry.id, text: event.target.value })}
                    />
                    <div className="d-flex gap-2 justify-content-end mt-1">
                      <Button size="sm" variant="secondary" onClick={() => setEditing(null)}>
                        {t("label.cancel", "Cancel")}
                      </Button>
                      <Button
                        size="sm"
                        disabled={comment.isPending || editing.text.trim() === ""}
                        onClick={() =>
                          send({ action: "edit", commentId: entry.id, comment: editing.text }, () =>
                            setEditing(null),
                          )
                        }
                      >
                        {t("label.save", "Save")}
                      </Button>
                    </div>
                  </>
                ) : (
                  <div className="text-preline">{entry.description}</div>
                )}
                {entry.userId !== null && entry.userId === currentUserId && editing?.id !== entry.id && (
                  <div className="d-flex gap-2">
                    <Button
                      size="sm"
                      variant="ghost"
                      onClick={() => setEditing({ id: entry.id, text: entry.description })}
                    >
                      {t("label.edit", "Edit")}
                    </Button>
                    <Button
                      size="sm"
                      variant="ghost"
                      disabled={comment.isPending}
                      onClick={() => send({ action: "delete", commentId: entry.id })}
                    >
                      {t("label.delete", "Delete")}
                    </Button>
                  </div>
                )}
              </li>
            ))}
          </ul>
        )}
      </Card>
      <Card title={t("label.history", "History")}>
        {history.length === 0 ? (
          <p className="text-muted mb-0">{t("label.no_history", "No history.")}</p>
        ) : (
          <ul className="list-unstyled mb-0 d-flex flex-column gap-2">
            {history.map((entry) => (
              <li key={entry.id} className="d-flex justify-content-between gap-2 small">
                <span>
                  <Badge>{entry.event ? capitalised(entry.event) : "—"}</Badge>
                  {entry.prev && entry.new && ` ${entry.prev} → ${entry.new}`}
                  {` ${t("label.history_by", "by")} ${userName(entry.userId)}`}
                </span>
                <span className="text-muted text-nowrap">{timeText(entry.createdOn)}</span>
              </li>
            ))}
          </ul>
        )}
      </Card>
    </div>
  );
}
