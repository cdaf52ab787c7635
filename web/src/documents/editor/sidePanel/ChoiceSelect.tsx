import type { Choice } from "./sidePanelRules";

export type ChoiceSelectProps = {
  id?: string;
  value: string | null;
  /** The first, empty choice ("— select —", "— none —", "— default —"). */
  empty: string;
  choices: readonly Choice[];
  /** The empty choice gives `emptyValue` (null unless told). */
  onChange: (value: string | null) => void;
  emptyValue?: string | null;
};

/** A small select whose first choice stands for nothing. */
export function ChoiceSelect({ id, value, empty, choices, onChange, emptyValue = null }: ChoiceSelectProps) {
  return (
    <select
      id={id}
      className="form-select form-select-sm"
      value={value ?? ""}
      onChange={(event) => onChange(event.target.value === "" ? emptyValue : event.target.value)}
    >
      <option value="">{empty}</option>
      {choices.map((choice) => (
        <option key={choice.value} value={choice.value}>
          {choice.label}
        </option>
      ))}
    </select>
  );
}
