import { useTranslation } from "react-i18next";
import { Badge } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { formatMinutes } from "../../model/time";
import { useChangeDuration, type MobileRow } from "../api/timesheets";
import { moveDraft } from "../rules";
import { entryName, useDeleteEntries } from "../useDeleteEntries";

const quickAdds = [
  { label: "+0:15", minutes: 15 },
  { label: "+0:30", minutes: 30 },
  { label: "+1:00", minutes: 60 },
  { label: "+8:00", minutes: 480 },
] as const;

export type MobileEntryCardProps = {
  row: MobileRow;
  open: boolean;
  /** The changed minutes, or null while unchanged. */
  draft: number | null;
  onToggle: () => void;
  onDraft: (minutes: number | null) => void;
  onSaved: () => void;
  onFullEdit: () => void;
};

/** One entry of the mobile day: its head, and when unfolded a stepper for its minutes. */
export function MobileEntryCard({
  row,
  open,
  draft,
  onToggle,
  onDraft,
  onSaved,
  onFullEdit,
}: MobileEntryCardProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const change = useChangeDuration();
  const remove = useDeleteEntries();
  const running = row.runningStatus;
  const shown = Math.max(0, draft ?? row.timeAdded);
  const changed = shown !== row.timeAdded;
  const name = entryName(t, row.projectName, row.taskName);
  const step = (minutes: number) => onDraft(moveDraft(shown, minutes));

  const save = () =>
    change.mutate(
      { id: row.id, minutes: shown },
      { onSuccess: onSaved, onError: (error) => flash.toast.error(error.message) },
    );

  return (
    <div className={`card mb-2 ts-mobile__card${running ? " is-running" : ""}`}>
      <button type="button" className="ts-mobile__head" aria-expanded={open} onClick={onToggle}>
        <div className="d-flex align-items-start gap-2">
          <div className="flex-grow-1">
            <div className="fw-semibold">{row.projectName ?? "—"}</div>
            <div className="small">{row.taskName ?? t("label.no_task", "No task")}</div>
            {row.teamName ? <div className="small fst-italic text-muted">{row.teamName}</div> : null}
          </div>
          <div className="text-end">
            <strong>{formatMinutes(row.timeAdded)}</strong>
            {running ? (
              <div>
                <Badge tone="info">{t("label.running", "running")}</Badge>
              </div>
            ) : null}
          </div>
        </div>
      </button>
      {open ? (
        <div className="card-footer">
          <div className="d-flex align-items-center justify-content-center gap-3 mb-2">
            <Button
              variant="secondary"
              aria-label={t("label.one_minute_less", "One minute less")}
              onClick={() => step(-1)}
            >
              −
            </Button>
            <span
              className={`fs-4 fw-bold ts-mobile__draft${changed ? " text-primary" : ""}`}
              data-testid="mobile-draft"
            >
              {formatMinutes(shown) === "—" ? "0m" : formatMinutes(shown)}
            </span>
            <Button
              variant="secondary"
              aria-label={t("label.one_minute_more", "One minute more")}
              onClick={() => step(1)}
            >
              +
            </Button>
          </div>
          <div className="d-flex flex-wrap justify-content-center gap-2 mb-2">
            {quickAdds.map((item) => (
              <Button key={item.label} variant="soft" size="sm" onClick={() => step(item.minutes)}>
                {item.label}
              </Button>
            ))}
            <Button variant="ghost" size="sm" onClick={() => onDraft(null)}>
              {t("label.reset", "Reset")}
            </Button>
          </div>
          <div className="d-flex flex-wrap gap-2">
            <Button size="sm" disabled={!changed || change.isPending} onClick={save}>
              {change.isPending ? t("label.saving", "Saving…") : t("label.save", "Save")}
            </Button>
            <Button variant="secondary" size="sm" onClick={onFullEdit}>
              {t("label.full_edit", "Full edit")}
            </Button>
            <Button
              variant="danger"
              size="sm"
              className="ms-auto"
              disabled={remove.isPending}
              onClick={() =>
                void remove.run([row.id], {
                  title: t("label.delete_timesheet_entry", "Delete timesheet entry"),
                  body: t("label.delete_entry_for", "Delete entry for {{name}}?", { name }),
                  confirmLabel: t("label.delete", "Delete"),
                })
              }
            >
              {t("label.delete", "Delete")}
            </Button>
          </div>
        </div>
      ) : null}
    </div>
  );
}
