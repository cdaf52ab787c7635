import { useTranslation } from "react-i18next";
import { applyTaxTerm } from "../../../foundation/format/taxTerm";
import { documentLabelFieldGroups } from "./lineColumns";

export type RenameColumnsPanelProps = {
  labels: Record<string, string | null>;
  taxTerm: string;
  onChange: (labels: Record<string, string | null>) => void;
};

/** The document's own names for the line column headers, as the printed document shows them. */
export function RenameColumnsPanel({ labels, taxTerm, onChange }: RenameColumnsPanelProps) {
  const { t } = useTranslation();
  return (
    <div className="qv-lines-panel">
      <div className="qv-lines-panel__title">
        {t("label.rename_columns", "Rename columns")}{" "}
        <span className="text-muted fw-normal">
          {"— "}
          {t("label.rename_columns_hint", "set your own header names for the line table")}
        </span>
      </div>
      <div className="qv-lines-panel__groups qv-lines-panel__groups--three">
        {documentLabelFieldGroups.map((column, columnIndex) => (
          <div key={columnIndex}>
            {column.map((group) => (
              <fieldset key={group.heading} className="qv-lines-panel__group">
                <legend>{group.heading}</legend>
                {group.fields.map((field) => {
                  const label = applyTaxTerm(t(field.labelKey, field.label, { tax: taxTerm }), taxTerm);
                  return (
                    <label key={field.field} className="qv-lines-panel__rename">
                      <span className="visually-hidden">{label}</span>
                      <input
                        className="form-control form-control-sm"
                        placeholder={label}
                        aria-label={label}
                        value={labels[field.field] ?? ""}
                        onChange={(event) =>
                          onChange({
                            ...labels,
                            [field.field]: event.target.value === "" ? null : event.target.value,
                          })
                        }
                      />
                    </label>
                  );
                })}
              </fieldset>
            ))}
          </div>
        ))}
      </div>
    </div>
  );
}
