import { useId, type ReactNode } from "react";
import { Switch } from "../../foundation/ui/Switch";

export type SettingSwitchProps = {
  label: ReactNode;
  help?: ReactNode;
  checked: boolean;
  onChange: (on: boolean) => void;
};

/** A switch of the register settings with its help text shown under it. */
export function SettingSwitch({ label, help, checked, onChange }: SettingSwitchProps) {
  const helpId = useId();
  return (
    <div className="mb-3">
      <Switch
        label={label}
        checked={checked}
        aria-describedby={help === undefined ? undefined : helpId}
        onChange={(event) => onChange(event.target.checked)}
      />
      {help !== undefined && (
        <small id={helpId} className="form-text text-muted d-block">
          {help}
        </small>
      )}
    </div>
  );
}
