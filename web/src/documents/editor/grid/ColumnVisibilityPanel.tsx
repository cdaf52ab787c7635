import { useTranslation } from "react-i18next";
import { columnCount, lineColumnGroups, type LineColumnKey, type LineColumns } from "./lineColumns";

export type ColumnVisibilityPanelProps = {
  columns: LineColumns;
  effective: LineColumns;
  hsnAvailable: boolean;
  taxTerm: string;
  onToggle: (key: LineColumnKey) => void;
};

/** Checkboxes that show or hide each column of the lines table, in groups. */
export function ColumnVisibilityPanel({
  columns,
  effective,
  hsnAvailable,
  taxTerm,
  onToggle,
}: ColumnVisibilityPanelProps) {
  const { t } = useTranslation();
  const { visible, total } = columnCount(effective);
  return (
    <div className="qv-lines-panel">
      <div className="qv-lines-panel__title">{t("label.show_hide_columns", "Show/hide columns")}</div>
      <div className="qv-lines-panel__groups">
        {lineColumnGroups(hsnAvailable).map((group) => (
          <fieldset key={group.heading ?? "tax"} className="qv-lines-panel__group">
            <legend>{group.heading ?? taxTerm}</legend>
            {group.choices.map((choice) => {
              const label =
                choice.key === "taxCode"
                  ? t(choice.labelKey, choice.label).replace(/^Tax/, taxTerm)
                  : t(choice.labelKey, choice.label, { tax: taxTerm });
              return (
                <label key={choice.key} className="form-check">
                  <input
                    type="checkbox"
                    className="form-check-input"
                    checked={columns[choice.key]}
                    onChange={() => onToggle(choice.key)}
                  />
                  <span className="form-check-label">{label}</span>
                </label>
              );
            })}
          </fieldset>
        ))}
      </div>
      <div className="qv-lines-panel__count">{`${visible}/${total}`}</div>
    </div>
  );
}
