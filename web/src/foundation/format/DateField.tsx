import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { addDays } from "./dateFormat";
import { DateInput } from "./DateInput";

const offsets = [7, 14, 30, 60, 90];

export type DateFieldProps = {
  value: string | null;
  onChange: (value: string | null) => void;
  baseDate?: string | null;
  size?: "sm" | "md";
  id?: string;
  isInvalid?: boolean;
  "aria-invalid"?: boolean;
  "aria-describedby"?: string;
};

/** A date input with a menu of quick dates counted from `baseDate` (else today). */
export function DateField({
  value,
  onChange,
  baseDate,
  size = "md",
  id,
  isInvalid,
  "aria-invalid": ariaInvalid,
  "aria-describedby": ariaDescribedBy,
}: DateFieldProps) {
  const { t } = useTranslation();
  const [open, setOpen] = useState(false);

  useEffect(() => {
    if (!open) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") {
        event.stopPropagation();
        setOpen(false);
      }
    };
    document.addEventListener("keydown", onKey, true);
    return () => document.removeEventListener("keydown", onKey, true);
  }, [open]);

  const choose = (next: string | null) => {
    onChange(next);
    setOpen(false);
  };

  const menu = (
    <span className="qv-datefield">
      <button
        type="button"
        className="btn btn-outline-secondary qv-datefield__toggle"
        title={t("label.quick_date_shortcuts_today_7_days_30_day", {
          defaultValue: "Quick date shortcuts (today, +7 days, +30 days…)",
        })}
        aria-label={t("label.quick_date_shortcuts", { defaultValue: "Quick date shortcuts" })}
        aria-expanded={open}
        onClick={() => setOpen((shown) => !shown)}
      >
        <i className="fas fa-chevron-down" aria-hidden="true" />
      </button>
      {open && (
        <>
          <div className="qv-datefield-overlay" onClick={() => setOpen(false)} />
          <div className="qv-datefield-menu dropdown-menu show" role="menu">
            <button
              type="button"
              role="menuitem"
              className="dropdown-item"
              onClick={() => choose(addDays(baseDate, 0))}
            >
              {t("label.today", { defaultValue: "Today" })}
            </button>
            {offsets.map((days) => (
              <button
                key={days}
                type="button"
                role="menuitem"
                className="dropdown-item"
                onClick={() => choose(addDays(baseDate, days))}
              >
                {`+${days} days`}
              </button>
            ))}
            {value && (
              <>
                <div className="dropdown-divider" />
                <button type="button" role="menuitem" className="dropdown-item" onClick={() => choose(null)}>
                  {t("label.clear", { defaultValue: "Clear" })}
                </button>
              </>
            )}
          </div>
        </>
      )}
    </span>
  );

  return (
    <DateInput
      id={id}
      size={size}
      value={value ?? ""}
      isInvalid={isInvalid || ariaInvalid === true}
      aria-describedby={ariaDescribedBy}
      onChange={(next) => onChange(next === "" ? null : next)}
      trailing={menu}
    />
  );
}
