import { useId, useLayoutEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { userSeparators } from "../../../foundation/format/typedNumber";
import { formatMinutes, parseDuration } from "../../model/time";
import type { GridCell } from "../api/timesheets";

export type WeekCellProps = {
  cell: GridCell | null | undefined;
  label: string;
  /** Called with the typed text when the field is left. */
  onCommit: (text: string) => void;
};

/**
 * One day of a week row: shows the duration, and takes a typed one. A text that is no duration
 * stays in the cell with a message under it, and nothing is stored until it is mended.
 */
export function WeekCell({ cell, label, onCommit }: WeekCellProps) {
  const { t } = useTranslation();
  const [editing, setEditing] = useState<string | null>(null);
  const [refused, setRefused] = useState<string | null>(null);
  const messageId = useId();
  const field = useRef<HTMLInputElement>(null);
  const selectAll = useRef(false);
  // Set by Escape for the blur that follows it: leave the cell without storing anything.
  const cancelled = useRef(false);
  // Focusing swaps the shown text for plain minutes; select that, so typing replaces it.
  useLayoutEffect(() => {
    if (selectAll.current && editing !== null) field.current?.select();
    selectAll.current = false;
  }, [editing]);
  const minutes = cell?.timeAdded ?? 0;
  const shown = minutes === 0 ? "" : formatMinutes(minutes);
  const title = cell?.isRunning
    ? t("label.timer_running", "Timer running")
    : cell?.isApproved
      ? t("label.approved", "Approved")
      : undefined;
  const classes = [
    "form-control form-control-sm ts-cell",
    refused !== null ? "is-invalid" : "",
    cell?.isRunning ? "ts-cell--running" : "",
    cell?.isApproved ? "ts-cell--approved" : "",
  ].join(" ");
  return (
    <>
      <input
        ref={field}
        type="text"
        className={classes}
        aria-label={label}
        title={title}
        placeholder="—"
        inputMode="text"
        aria-invalid={refused !== null || undefined}
        aria-describedby={refused !== null ? messageId : undefined}
        value={editing ?? refused ?? shown}
        onFocus={() => {
          selectAll.current = true;
          setEditing(refused ?? (minutes === 0 ? "" : String(minutes)));
        }}
        onChange={(event) => setEditing(event.target.value)}
        onBlur={() => {
          if (cancelled.current) setRefused(null);
          else if (editing !== null && editing.trim() !== "" && parseDuration(editing) === null)
            setRefused(editing);
          else if (editing !== null) {
            setRefused(null);
            onCommit(editing);
          }
          cancelled.current = false;
          setEditing(null);
        }}
        onKeyDown={(event) => {
          if (event.key === "Enter") event.currentTarget.blur();
          if (event.key === "Escape") {
            cancelled.current = true;
            event.currentTarget.blur();
          }
        }}
      />
      {refused !== null && (
        <div id={messageId} className="field-error" role="alert">
          {t("message.enter_a_duration", "Enter a duration, for example 1h 30m, {{example}} or 90.", {
            example: `1${userSeparators().decimal}5`,
          })}
        </div>
      )}
    </>
  );
}
