import { Fragment } from "react";
import { createPortal } from "react-dom";
import { useTranslation } from "react-i18next";
import "./shortcuts.css";

export type ShortcutsHelpPanelProps = { onClose: () => void };

const rows: Array<{ keys: string[]; labelKey: string; label: string }> = [
  { keys: ["Ctrl", "S"], labelKey: "label.save_draft", label: "Save draft" },
  { keys: ["Ctrl", "Enter"], labelKey: "label.save_draft", label: "Save draft" },
  {
    keys: ["Ctrl", "Shift", "Enter"],
    labelKey: "label.shortcut_finalize",
    label: "Save final (numbers and locks the document)",
  },
  { keys: ["Alt", "A"], labelKey: "label.shortcut_focus_account", label: "Go to customer / supplier" },
  { keys: ["Alt", "L"], labelKey: "label.shortcut_focus_lines", label: "Go to the first line" },
  { keys: ["Alt", "C"], labelKey: "label.new_line", label: "New line" },
  { keys: ["Alt", "D"], labelKey: "label.delete_current_line", label: "Delete current line" },
  {
    keys: ["Enter"],
    labelKey: "label.next_field_new_line_at_end",
    label: "Next field in a line (new line at the end)",
  },
  {
    keys: ["↑ ↓"],
    labelKey: "label.move_between_lines_same_column",
    label: "Move between lines (same column)",
  },
  {
    keys: ["Tab"],
    labelKey: "label.new_line_tab_on_last_row_s_last_field",
    label: "New line (Tab on last row's last field)",
  },
  { keys: ["Esc"], labelKey: "label.exit_current_field", label: "Exit the current field" },
];

export function KeyCaps({ keys }: { keys: string[] }) {
  return (
    <span className="qv-shortcut-keys">
      {keys.map((key, index) => (
        <Fragment key={key}>
          {index > 0 && "+"}
          <kbd>{key}</kbd>
        </Fragment>
      ))}
    </span>
  );
}

/** Every keyboard shortcut of the editor, in a panel over the page. */
export function ShortcutsHelpPanel({ onClose }: ShortcutsHelpPanelProps) {
  const { t } = useTranslation();
  return createPortal(
    <>
      <div className="qv-shortcuts-backdrop" onClick={onClose} />
      <div
        className="qv-shortcuts-panel"
        role="dialog"
        aria-label={t("label.keyboard_shortcuts", "Keyboard shortcuts")}
      >
        <div className="qv-shortcuts-panel__head">
          <strong>{t("label.keyboard_shortcuts", "Keyboard shortcuts")}</strong>
          <button
            type="button"
            className="btn-close"
            aria-label={t("label.close", "Close")}
            onClick={onClose}
          />
        </div>
        <table className="qv-shortcuts-panel__table">
          <tbody>
            {rows.map((row) => (
              <ShortcutRow key={row.keys.join("+")} keys={row.keys} label={t(row.labelKey, row.label)} />
            ))}
          </tbody>
        </table>
      </div>
    </>,
    document.body,
  );
}

function ShortcutRow({ keys, label }: { keys: string[]; label: string }) {
  return (
    <tr>
      <td>
        <KeyCaps keys={keys} />
      </td>
      <td>{label}</td>
    </tr>
  );
}
