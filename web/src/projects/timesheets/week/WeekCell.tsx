import { useLayoutEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { formatMinutes } from "../../model/time";
import type { GridCell } from "../api/timesheets";

export type WeekCellProps = {
  cell: GridCell | null | undefined;
  label: string;
  /** Called with the typed text when the field is left. */
  onCommit: (text: string) => void;
};

/** One day of a week row: shows the duration, and takes a typed one. */
export function WeekCell({ cell, label, onCommit }: WeekCellProps) {
  const { t } = useTranslation();
  const [editing, setEditing] = useState<string | null>(null);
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
    cell?.isRunning ? "ts-cell--running" : "",
    cell?.isApproved ? "ts-cell--approved" : "",
  ].join(" ");
  return (
    <input
      ref={field}
      type="text"
      className={classes}
      aria-label={label}
      title={title}
      placeholder="—"
      inputMode="text"
      value={editing ?? shown}
      onFocus={() => {
        selectAll.current = true;
        setEditing(minutes === 0 ? "" : String(minutes));
      }}
      onChange={(event) => setEditing(event.target.value)}
      onBlur={() => {
        if (editing !== null && !cancelled.current) onCommit(editing);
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
  );
}
