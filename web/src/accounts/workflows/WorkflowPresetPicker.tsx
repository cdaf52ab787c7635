import { useTranslation } from "react-i18next";
import { Modal } from "../../foundation/ui/Modal";
import type { WorkflowPreset } from "./workflowSchemas";
import "./workflows.css";

export type WorkflowPresetPickerProps = {
  presets: WorkflowPreset[];
  onPick: (preset: WorkflowPreset | null) => void;
  onClose: () => void;
  title?: string;
};

/** The translation key of a preset group: lower case, runs of non-word characters as "_". */
export function presetGroupKey(group: string): string {
  return `label.workflow_preset_group_${group.toLowerCase().replace(/\W+/g, "_")}`;
}

export function presetKey(key: string): string {
  return `label.workflow_preset_${key.replace(/-/g, "_")}`;
}

/** The presets by group in order of first appearance. */
export function groupPresets(presets: readonly WorkflowPreset[]): Array<[string, WorkflowPreset[]]> {
  const groups = new Map<string, WorkflowPreset[]>();
  for (const preset of presets) groups.set(preset.group, [...(groups.get(preset.group) ?? []), preset]);
  return [...groups];
}

/** Cards of ready-made workflows by group, and a blank start. */
export function WorkflowPresetPicker({ presets, onPick, onClose, title }: WorkflowPresetPickerProps) {
  const { t } = useTranslation();
  return (
    <Modal
      show
      onHide={onClose}
      size="lg"
      title={title ?? t("label.workflow_preset_title", { defaultValue: "Start from a preset" })}
    >
      {groupPresets(presets).map(([group, members]) => (
        <section key={group} className="mb-3">
          <h3 className="h6">{t(presetGroupKey(group), { defaultValue: group })}</h3>
          <div className="wf-preset-grid">
            {members.map((preset) => (
              <button
                key={preset.key}
                type="button"
                className="wf-preset-card"
                onClick={() => onPick(preset)}
              >
                <i className={`fas ${preset.icon} wf-preset-card__icon`} aria-hidden="true" />
                <span className="wf-preset-card__name">
                  {t(presetKey(preset.key), { defaultValue: preset.name })}
                </span>
                <span className="wf-preset-card__description">
                  {t(`${presetKey(preset.key)}_help`, { defaultValue: preset.description })}
                </span>
                {preset.reminderFor !== null && (
                  <span className="wf-preset-card__note">
                    {t("label.workflow_preset_creates_reminder_terms", {
                      defaultValue: "Creates reminder terms",
                    })}
                  </span>
                )}
              </button>
            ))}
          </div>
        </section>
      ))}
      <button type="button" className="wf-preset-card wf-preset-card--blank" onClick={() => onPick(null)}>
        <span className="wf-preset-card__name">
          {t("label.workflow_preset_blank", { defaultValue: "Start blank" })}
        </span>
        <span className="wf-preset-card__description">
          {t("label.workflow_preset_blank_help", { defaultValue: "Choose the trigger and steps yourself." })}
        </span>
      </button>
    </Modal>
  );
}
