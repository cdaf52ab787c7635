import { useRef, useState, type KeyboardEvent, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { datePlaceholder, formatDate, getEffectiveDateFormat, parseTypedDate } from "./dateFormat";
import { useUserSettings } from "../preferences/useUserSettings";

export type DateInputProps = {
  value?: string;
  defaultValue?: string;
  onChange?: (value: string) => void;
  onEnter?: (value: string) => void;
  size?: "sm" | "md";
  id?: string;
  isInvalid?: boolean;
  trailing?: ReactNode;
  disabled?: boolean;
  required?: boolean;
  name?: string;
  min?: string;
  max?: string;
  className?: string;
  "aria-label"?: string;
  "aria-describedby"?: string;
};

/** A date typed in the user's format, with a calendar button; values are ISO dates, "" for none. */
export function DateInput({
  value,
  defaultValue = "",
  onChange,
  onEnter,
  size = "sm",
  id,
  isInvalid = false,
  trailing,
  disabled,
  required,
  name,
  min,
  max,
  className,
  "aria-label": ariaLabel,
  "aria-describedby": ariaDescribedBy,
}: DateInputProps) {
  const { t } = useTranslation();
  useUserSettings();
  const controlled = value !== undefined;
  const [ownValue, setOwnValue] = useState(defaultValue);
  const current = controlled ? value : ownValue;
  const [text, setText] = useState(() => formatDate(current));
  const [invalid, setInvalid] = useState(false);
  const pickerRef = useRef<HTMLInputElement>(null);
  const format = getEffectiveDateFormat();

  // The shown text follows the value (and the format) whenever they change from outside.
  const [shownFor, setShownFor] = useState({ current, format });
  if (shownFor.current !== current || shownFor.format !== format) {
    setShownFor({ current, format });
    setText(formatDate(current));
    setInvalid(false);
  }

  const report = (next: string) => {
    if (!controlled) setOwnValue(next);
    if (next !== current) onChange?.(next);
  };

  const commit = (): { ok: boolean; value: string } => {
    if (text.trim() === "") {
      if (current !== "") report("");
      setText("");
      return { ok: true, value: "" };
    }
    const parsed = parseTypedDate(text, format);
    if (parsed === null) {
      setInvalid(true);
      return { ok: false, value: current };
    }
    setText(formatDate(parsed));
    report(parsed);
    return { ok: true, value: parsed };
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key !== "Enter") return;
    const result = commit();
    if (result.ok) onEnter?.(result.value);
  };

  const openPicker = () => {
    const picker = pickerRef.current;
    if (!picker) return;
    try {
      picker.showPicker();
    } catch {
      picker.focus();
    }
  };

  const shownInvalid = invalid || isInvalid;
  return (
    <div
      className={["input-group qv-date-text", size === "sm" ? "input-group-sm" : "", className ?? ""]
        .join(" ")
        .trim()}
    >
      <input
        id={id}
        type="text"
        inputMode="numeric"
        className={shownInvalid ? "form-control is-invalid" : "form-control"}
        value={text}
        placeholder={datePlaceholder(format)}
        disabled={disabled}
        required={required}
        aria-label={ariaLabel}
        aria-describedby={ariaDescribedBy}
        aria-invalid={shownInvalid || undefined}
        onChange={(event) => {
          setText(event.target.value);
          setInvalid(false);
        }}
        onBlur={() => commit()}
        onKeyDown={onKeyDown}
      />
      <button
        type="button"
        className="btn btn-outline-secondary"
        title={t("label.open_calendar", { defaultValue: "Open calendar" })}
        aria-label={t("label.open_calendar", { defaultValue: "Open calendar" })}
        disabled={disabled}
        onClick={openPicker}
      >
        <i className="fas fa-calendar-days" aria-hidden="true" />
      </button>
      <input
        ref={pickerRef}
        type="date"
        className="qv-date-text__picker"
        tabIndex={-1}
        aria-hidden="true"
        value={current}
        min={min}
        max={max}
        onChange={(event) => report(event.target.value)}
      />
      {trailing}
      {name !== undefined && <input type="hidden" name={name} value={current} />}
    </div>
  );
}
