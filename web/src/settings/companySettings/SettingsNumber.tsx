import { FormField } from "../../foundation/ui/FormField";
import { fieldText } from "../model/companySettingsValues";
import type { SettingsSectionProps } from "./settingsFormTypes";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type SettingsNumberProps = Omit<SettingsSectionProps, "settings"> & {
  field: string;
  label: string;
  min: number;
  max?: number;
  help?: string;
};

/** A number field; it keeps the typed text, which the saved record turns into what the field takes. */
export function SettingsNumber({ field, label, min, max, help, values, onChange }: SettingsNumberProps) {
  return (
    <FormField label={label} help={help}>
      <NumberInput
        min={min}
        max={max}
        value={fieldText(values[field])}
        onChange={(event) => onChange(field, event.target.value)}
      />
    </FormField>
  );
}
