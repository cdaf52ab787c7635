import { classNames } from "./Button";

export type NativeSelectOption = { value: string; label: string };

export type NativeSelectProps = {
  value: string;
  onChange: (value: string) => void;
  options: readonly NativeSelectOption[];
  invalid?: boolean;
  /** What a form field sets on its control when it shows an error. */
  isInvalid?: boolean;
  /** False: no empty first option, a value must stay chosen. */
  clearable?: boolean;
  placeholder?: string;
  disabled?: boolean;
  id?: string;
  className?: string;
  "aria-label"?: string;
  "aria-invalid"?: boolean;
  "aria-describedby"?: string;
};

/** The plain browser select of the finance forms and report filters; the first option is empty unless it may not be cleared. */
export function NativeSelect({
  value,
  onChange,
  options,
  invalid = false,
  isInvalid = false,
  clearable = true,
  placeholder = "— Select —",
  disabled = false,
  id,
  className,
  "aria-label": ariaLabel,
  "aria-invalid": ariaInvalid,
  "aria-describedby": ariaDescribedBy,
}: NativeSelectProps) {
  return (
    <select
      id={id}
      aria-label={ariaLabel}
      aria-invalid={ariaInvalid}
      aria-describedby={ariaDescribedBy}
      className={classNames("form-select", (invalid || isInvalid) && "is-invalid", className)}
      value={value}
      disabled={disabled}
      onChange={(event) => onChange(event.target.value)}
    >
      {clearable ? <option value="">{placeholder}</option> : null}
      {options.map((option) => (
        <option key={option.value} value={option.value}>
          {option.label}
        </option>
      ))}
    </select>
  );
}
