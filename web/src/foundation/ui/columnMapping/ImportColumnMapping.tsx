import { useTranslation } from "react-i18next";
import { Alert } from "../Badge";
import { Select } from "../Select";
import {
  importIgnoreValue,
  mappedCount,
  mappingRows,
  nothingMapped,
  setColumnField,
  type ColumnMapping,
  type ImportInspection,
} from "./columnMapping";

export type ImportColumnMappingProps = {
  inspection: ImportInspection;
  mapping: ColumnMapping;
  onChange: (mapping: ColumnMapping) => void;
};

/** The table that matches each column of an uploaded sheet to a field, or to nothing. */
export function ImportColumnMapping({ inspection, mapping, onChange }: ImportColumnMappingProps) {
  const { t } = useTranslation();
  const ignore = { value: importIgnoreValue, label: t("label.import_ignore_column", "Don’t import") };
  const rows = mappingRows(inspection, mapping);
  const { count, total } = mappedCount(inspection, mapping);
  return (
    <div className="import-column-mapping">
      <p>
        {t(
          "label.import_match_intro",
          "Choose where each column of your sheet should go. Columns whose heading we recognized are already matched.",
        )}
      </p>
      {nothingMapped(mapping) && (
        <Alert tone="warning">
          {t(
            "label.import_nothing_mapped",
            "No column is matched to a field yet, so nothing would be imported.",
          )}
        </Alert>
      )}
      <table className="table table-sm align-middle import-mapping-table">
        <thead>
          <tr>
            <th>{t("label.import_your_column", "Your column")}</th>
            <th>{t("label.import_example_values", "Example values")}</th>
            <th style={{ width: "40%" }}>{t("label.import_goes_into", "Goes into")}</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => {
            const options = [ignore, ...row.choices];
            return (
              <tr key={row.column} data-column={row.column}>
                <td className="fw-semibold">{row.heading}</td>
                <td className="text-body-secondary">{row.examples}</td>
                <td>
                  <label className="visually-hidden" htmlFor={`import-column-${row.column}`}>
                    {row.heading}
                  </label>
                  <Select
                    size="sm"
                    menuPortal
                    isClearable={false}
                    inputId={`import-column-${row.column}`}
                    options={options}
                    value={options.find((option) => option.value === row.value) ?? ignore}
                    onChange={(option) =>
                      onChange(setColumnField(mapping, row.column, option?.value ?? importIgnoreValue))
                    }
                  />
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
      <p className="text-body-secondary small mb-0">
        {t("label.import_mapped_count", "{{count}} of {{total}} columns will be imported.", { count, total })}
      </p>
    </div>
  );
}
