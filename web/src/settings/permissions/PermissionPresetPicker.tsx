import { useTranslation } from "react-i18next";
import {
  grantFromPreset,
  type PermissionGrant,
  type PermissionPreset,
  type PermissionTemplateRow,
} from "./permissionGrant";

export type PermissionPresetPickerProps = {
  presets: readonly PermissionPreset[];
  template: readonly PermissionTemplateRow[];
  onApply: (grant: PermissionGrant) => void;
};

/** Replaces the whole grant with a preset; the select returns to its prompt so a preset can be applied again. */
export function PermissionPresetPicker({ presets, template, onApply }: PermissionPresetPickerProps) {
  const { t } = useTranslation();
  if (presets.length === 0) return null;
  const label = t("label.apply_preset", { defaultValue: "Apply preset:" });
  return (
    <div className="d-flex align-items-center gap-2 mb-2">
      <span className="text-muted small">{label}</span>
      <select
        className="form-select form-select-sm w-auto"
        aria-label={label}
        value=""
        onChange={(event) => {
          const preset = presets.find((candidate) => candidate.key === event.target.value);
          if (preset) onApply(grantFromPreset(template, preset.roles));
        }}
      >
        <option value="" disabled>
          {t("label.choose", { defaultValue: "Choose…" })}
        </option>
        {presets.map((preset) => (
          <option key={preset.key} value={preset.key} title={preset.description}>
            {preset.label}
          </option>
        ))}
      </select>
    </div>
  );
}
