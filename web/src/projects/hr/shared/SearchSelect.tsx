import { Select, type SelectOption } from "../../../foundation/ui/Select";

export type SearchSelectProps = {
  value: string;
  onChange: (value: string) => void;
  options: SelectOption[];
  placeholder?: string;
  id?: string;
  inputId?: string;
  isDisabled?: boolean;
  isInvalid?: boolean;
  "aria-describedby"?: string;
};

/** The searchable select over text values, "" for none; its menu floats above dialogs. */
export function SearchSelect({
  value,
  onChange,
  options,
  placeholder,
  id,
  inputId,
  ...rest
}: SearchSelectProps) {
  return (
    <Select
      inputId={inputId ?? id}
      options={options}
      placeholder={placeholder}
      value={options.find((option) => option.value === value) ?? null}
      onChange={(option) => onChange(option?.value ?? "")}
      isDisabled={rest.isDisabled}
      isInvalid={rest.isInvalid}
      aria-describedby={rest["aria-describedby"]}
      menuPortal
    />
  );
}
