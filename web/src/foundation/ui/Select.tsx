import ReactSelect, { type MultiValue, type SingleValue } from "react-select";
import { classNames } from "./Button";

export type SelectOption = { value: string; label: string };

type CommonProps = {
  options: SelectOption[];
  placeholder?: string;
  isClearable?: boolean;
  isDisabled?: boolean;
  name?: string;
  inputId?: string;
  id?: string;
  size?: "sm" | "md";
  isInvalid?: boolean;
  menuPortal?: boolean;
  className?: string;
  "aria-invalid"?: boolean;
  "aria-describedby"?: string;
  /** The name read out when no visible label points at `inputId`. */
  "aria-label"?: string;
};

export type SelectProps =
  | (CommonProps & {
      isMulti?: false;
      value: SelectOption | null;
      onChange: (value: SelectOption | null) => void;
    })
  | (CommonProps & {
      isMulti: true;
      value: SelectOption[];
      onChange: (value: SelectOption[]) => void;
    });

/** The searchable select; with `menuPortal` its menu floats above modals. */
export function Select(props: SelectProps) {
  const {
    options,
    placeholder = "Select...",
    isClearable = true,
    isDisabled,
    name,
    inputId,
    id,
    size,
    isInvalid,
    menuPortal,
    className,
  } = props;
  const shared = {
    options,
    placeholder,
    isClearable,
    isDisabled,
    name,
    inputId: inputId ?? id,
    classNamePrefix: "select",
    className: classNames("select", size === "sm" && "rs-sm", isInvalid && "rs-invalid", className),
    "aria-invalid": props["aria-invalid"],
    "aria-describedby": props["aria-describedby"],
    "aria-label": props["aria-label"],
    menuPortalTarget: menuPortal ? document.body : undefined,
    menuPosition: menuPortal ? ("fixed" as const) : undefined,
  };
  if (props.isMulti) {
    const { onChange } = props;
    return (
      <ReactSelect<SelectOption, true>
        {...shared}
        isMulti
        value={props.value}
        onChange={(value: MultiValue<SelectOption>) => onChange([...(value ?? [])])}
      />
    );
  }
  const { onChange } = props;
  return (
    <ReactSelect<SelectOption, false>
      {...shared}
      value={props.value}
      onChange={(value: SingleValue<SelectOption>) => onChange(value ?? null)}
    />
  );
}
