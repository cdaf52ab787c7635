import { Switch } from "../../foundation/ui/Switch";
import type { SettingsSectionProps } from "./settingsFormTypes";

export type SettingsSwitchProps = Omit<SettingsSectionProps, "settings"> & {
  field: string;
  label: string;
  tip?: string;
  note?: string;
};

/** An on/off setting, with its note under it when there is one. */
export function SettingsSwitch({ field, label, tip, note, values, onChange }: SettingsSwitchProps) {
  return (
    <div className="mb-2">
      <Switch
        label={label}
        tip={tip}
        checked={values[field] === true}
        onChange={(event) => onChange(field, event.target.checked)}
      />
      {note && <small className="form-text text-muted d-block">{note}</small>}
    </div>
  );
}
