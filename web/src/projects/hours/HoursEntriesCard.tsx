import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { SelectAllBox } from "../../foundation/ui/SelectAllBox";
import { formatMinutes } from "../model/time";
import { ChosenHoursHeader } from "./ChosenHoursHeader";

/** A logged entry a page offers to choose. */
export type HoursEntry = {
  id: string;
  date: string;
  projectName?: string | null;
  taskName?: string | null;
  teamName?: string | null;
  minutes: number;
};

export type HoursEntriesCardProps<Entry extends HoursEntry> = {
  entries: Entry[];
  /** The entries are still loading. */
  pending: boolean;
  /** What stands above the list (a failed load, a refused choice). */
  notice?: ReactNode;
  /** Said when there are no entries. */
  emptyText: string;
  isChosen: (entry: Entry) => boolean;
  onChoose: (entry: Entry, chosen: boolean) => void;
  onChooseAll: (chosen: boolean) => void;
  /** Shown after the task's name (a "Not billable" badge). */
  taskNote?: (entry: Entry) => ReactNode;
  /** A column between the team and the hours. */
  extraColumn?: { label: string; cell: (entry: Entry) => ReactNode };
  rowClassName?: (entry: Entry) => string | undefined;
};

/** The card of entries to choose: how many are chosen and their time, then a row each with its box. */
export function HoursEntriesCard<Entry extends HoursEntry>({
  entries,
  pending,
  notice,
  emptyText,
  isChosen,
  onChoose,
  onChooseAll,
  taskNote,
  extraColumn,
  rowClassName,
}: HoursEntriesCardProps<Entry>) {
  const { t } = useTranslation();
  const chosen = entries.filter(isChosen);
  const minutes = chosen.reduce((sum, entry) => sum + entry.minutes, 0);
  const all = entries.length > 0 && chosen.length === entries.length;
  return (
    <div className="card mb-3">
      <ChosenHoursHeader chosen={chosen.length} total={entries.length} minutes={minutes} />
      <div className="card-body p-0">
        {notice}
        {pending ? (
          <p className="text-muted p-3 mb-0">{t("label.loading", "Loading…")}</p>
        ) : entries.length === 0 ? (
          <p className="text-muted p-3 mb-0">{emptyText}</p>
        ) : (
          <div className="table-responsive">
            <table className="table table-sm mb-0 align-middle">
              <thead>
                <tr>
                  <th>
                    <SelectAllBox checked={all} onChange={onChooseAll} />
                  </th>
                  <th>{t("label.date", "Date")}</th>
                  <th>{t("label.project", "Project")}</th>
                  <th>{t("label.task", "Task")}</th>
                  <th>{t("label.team", "Team")}</th>
                  {extraColumn ? <th>{extraColumn.label}</th> : null}
                  <th className="text-end">{t("label.hours", "Hours")}</th>
                </tr>
              </thead>
              <tbody>
                {entries.map((entry) => (
                  <tr key={entry.id} className={rowClassName?.(entry)}>
                    <td>
                      <input
                        type="checkbox"
                        className="form-check-input"
                        aria-label={`${entry.date} ${entry.projectName ?? ""}`}
                        checked={isChosen(entry)}
                        onChange={(event) => onChoose(entry, event.target.checked)}
                      />
                    </td>
                    <td>{entry.date}</td>
                    <td>{entry.projectName ?? "—"}</td>
                    <td>
                      {entry.taskName ?? "—"}
                      {taskNote ? <> {taskNote(entry)}</> : null}
                    </td>
                    <td>{entry.teamName ?? "—"}</td>
                    {extraColumn ? <td>{extraColumn.cell(entry)}</td> : null}
                    <td className="text-end">{formatMinutes(entry.minutes)}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        )}
      </div>
    </div>
  );
}
