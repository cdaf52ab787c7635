import type { CSSProperties } from "react";

export type DesignSwitchProps = {
  checked: boolean;
  onChange: (checked: boolean) => void;
  disabled?: boolean;
  id?: string;
  "aria-label"?: string;
};

/** The designer's small on/off toggle, in the theme's primary colour when on. */
export function DesignSwitch({
  checked,
  onChange,
  disabled = false,
  id,
  "aria-label": ariaLabel,
}: DesignSwitchProps) {
  const style = {
    "--qv-design-switch-on": "var(--bs-primary, #23486b)",
  } as CSSProperties;
  return (
    <button
      type="button"
      role="switch"
      id={id}
      aria-checked={checked}
      aria-label={ariaLabel}
      disabled={disabled}
      className={`qv-design-switch${checked ? " is-on" : ""}`}
      style={style}
      onClick={() => onChange(!checked)}
    >
      <span className="qv-design-switch__knob" aria-hidden="true" />
    </button>
  );
}
