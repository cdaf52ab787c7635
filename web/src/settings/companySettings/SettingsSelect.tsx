import { NativeSelect, type NativeSelectOption } from "../../foundation/ui/NativeSelect";
import { FormField } from "../../foundation/ui/FormField";
import { fieldText } from "../model/companySettingsValues";
import type { SettingsSectionProps } from "./settingsFormTypes";

export type SettingsSelectProps = Omit<SettingsSectionProps, "settings"> & {
  field: string;
  label: string;
  options: readonly NativeSelectOption[];
  tip?: string;
  /** The text of the empty first choice; without it a value must stay chosen. */
  emptyLabel?: string;
};

/** A select of the settings form over the field's choices. */
export function SettingsSelect({
  field,
  label,
  options,
  tip,
  emptyLabel,
  values,
  onChange,
}: SettingsSelectProps) {
  return (
    <FormField label={label} tip={tip}>
      <NativeSelect
        value={fieldText(values[field])}
        options={options}
        clearable={emptyLabel !== undefined}
        placeholder={emptyLabel}
        onChange={(value) => onChange(field, value)}
      />
    </FormField>
  );
}
