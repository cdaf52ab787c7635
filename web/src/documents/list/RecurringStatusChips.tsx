import { useTranslation } from "react-i18next";
import { recurringStatusOptions, type RecurringStatus } from "../documentSearch";

const chipLabels: Record<RecurringStatus, string> = {
  active: "Active",
  paused: "Paused",
  expired: "Expired",
  dueThisWeek: "Due this week",
};

export type RecurringStatusChipsProps = {
  value: RecurringStatus | undefined;
  onChange: (value: RecurringStatus | undefined) => void;
};

/** "Recurring:" with one chip per schedule state; the active chip clicked again clears it. */
export function RecurringStatusChips({ value, onChange }: RecurringStatusChipsProps) {
  const { t } = useTranslation();
  const chip = (chosen: RecurringStatus | undefined, label: string) => {
    const active = value === chosen;
    return (
      <button
        key={chosen ?? "all"}
        type="button"
        className={`btn btn-sm ${active ? "btn-secondary" : "btn-outline-secondary"}`}
        aria-pressed={active}
        onClick={() => onChange(active ? undefined : chosen)}
      >
        {label}
      </button>
    );
  };
  return (
    <div
      className="d-flex flex-wrap align-items-center gap-1"
      role="group"
      aria-label={t("label.recurring", "Recurring:")}
    >
      <span className="small text-muted">{t("label.recurring", "Recurring:")}</span>
      {chip(undefined, t("label.all", "All"))}
      {recurringStatusOptions.map((status) => chip(status, chipLabels[status]))}
    </div>
  );
}
