import { memo } from "react";
import { useTranslation } from "react-i18next";
import { KeyCaps } from "./ShortcutsHelpPanel";
import "./shortcuts.css";

const entries: Array<{ keys: string[]; labelKey: string; label: string }> = [
  { keys: ["Alt", "C"], labelKey: "label.new_line", label: "New line" },
  { keys: ["Alt", "D"], labelKey: "label.delete_current_line", label: "Delete line" },
  { keys: ["Ctrl", "S"], labelKey: "label.save_draft", label: "Save" },
  { keys: ["Ctrl", "Shift", "Enter"], labelKey: "label.shortcut_finalize_short", label: "Save final" },
  { keys: ["Alt", "A"], labelKey: "label.shortcut_focus_account_short", label: "Customer" },
  { keys: ["Enter"], labelKey: "label.next_field", label: "Next field" },
  { keys: ["↑ ↓"], labelKey: "label.move_lines", label: "Move lines" },
  { keys: ["Esc"], labelKey: "label.exit_field", label: "Exit" },
  { keys: ["?"], labelKey: "label.all_shortcuts", label: "All shortcuts" },
];

/** The line of shortcuts under the document form; it has no inputs, so typing never draws it again. */
export const ShortcutsLegend = memo(function ShortcutsLegend() {
  const { t } = useTranslation();
  return (
    <div className="qv-shortcuts-legend">
      <i className="fa-regular fa-keyboard" aria-hidden="true" />
      <span className="qv-shortcuts-legend__title">{t("label.shortcuts", "Shortcuts")}</span>
      {entries.map((entry) => (
        <span key={entry.keys.join("+")} className="qv-shortcuts-legend__entry">
          <KeyCaps keys={entry.keys} /> {t(entry.labelKey, entry.label)}
        </span>
      ))}
    </div>
  );
});
