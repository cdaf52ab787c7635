import type { SelectHTMLAttributes } from "react";

/** Value to caption; a caption that is itself such a map becomes an option group. */
export type OptionMap = Record<string, string | Record<string, string>>;

export type OptionSelectProps = Omit<SelectHTMLAttributes<HTMLSelectElement>, "onChange"> & {
  options: OptionMap | readonly (readonly [string, string])[];
  value: string;
  onChange: (value: string) => void;
};

function entriesOf(options: OptionSelectProps["options"]): [string, string | Record<string, string>][] {
  return Array.isArray(options)
    ? options.map(([value, caption]) => [value, caption] as [string, string])
    : Object.entries(options as OptionMap);
}

/** A select built from a map of value to caption. */
export function OptionSelect({ options, value, onChange, className, ...rest }: OptionSelectProps) {
  return (
    <select
      {...rest}
      className={`form-select form-select-sm${className ? ` ${className}` : ""}`}
      value={value}
      onChange={(event) => onChange(event.target.value)}
    >
      {entriesOf(options).map(([key, caption]) =>
        typeof caption === "string" ? (
          <option key={key} value={key}>
            {caption}
          </option>
        ) : (
          <optgroup key={key} label={key}>
            {Object.entries(caption).map(([inner, text]) => (
              <option key={inner} value={inner}>
                {text}
              </option>
            ))}
          </optgroup>
        ),
      )}
    </select>
  );
}
