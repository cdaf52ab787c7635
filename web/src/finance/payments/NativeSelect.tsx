import { classNames } from "../../foundation/ui/Button";

export type NativeSelectOption = { value: string; label: string };

export type NativeSelectProps = {
  value: string;
  onChange: (value: string) => void;
  options: readonly NativeSelectOption[];
  invalid?: boolean;
  placeholder?: string;
  disabled?: boolean;
  id?: string;
  className?: string;
  "aria-label"?: string;
};

/** The plain browser select of the finance forms and report filters; the first option is empty. */
export function NativeSelect({
  value,
  onChange,
  options,
  invalid = false,
  placeholder = "— Select —",
  disabled = false,
  id,
  className,
  "aria-label": ariaLabel,
}: NativeSelectProps) {
  return (
    <select
      id={id}
      aria-label={ariaLabel}
      className={classNames("form-select", invalid && "is-invalid", className)}
      value={value}
      disabled={disabled}
      onChange={(event) => onChange(event.target.value)}
    >
      <option value="">{placeholder}</option>
      {options.map((option) => (
        <option key={option.value} value={option.value}>
          {option.label}
        </option>
      ))}
    </select>
  );
}
