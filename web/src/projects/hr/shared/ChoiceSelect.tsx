import { classNames } from "../../../foundation/ui/Button";
import type { SelectOption } from "../../../foundation/ui/Select";

export type ChoiceSelectProps = {
  value: string;
  onChange: (value: string) => void;
  options: readonly SelectOption[];
  /** The first, empty choice; left out when the field always holds a value. */
  placeholder?: string;
  id?: string;
  isInvalid?: boolean;
  disabled?: boolean;
  "aria-describedby"?: string;
};

/** A short fixed list as a plain select; values are texts, "" for none. */
export function ChoiceSelect({
  value,
  onChange,
  options,
  placeholder,
  id,
  isInvalid,
  disabled,
  "aria-describedby": describedBy,
}: ChoiceSelectProps) {
  return (
    <select
      id={id}
      className={classNames("form-select", isInvalid && "is-invalid")}
      value={value}
      disabled={disabled}
      aria-describedby={describedBy}
      onChange={(event) => onChange(event.target.value)}
    >
      {placeholder !== undefined && <option value="">{placeholder}</option>}
      {options.map((option) => (
        <option key={option.value} value={option.value}>
          {option.label}
        </option>
      ))}
    </select>
  );
}
