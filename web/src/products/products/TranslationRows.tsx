import { useTranslation } from "react-i18next";
import { Select } from "../../foundation/ui/Select";
import type { ProductTranslation } from "../api/products";

export type TranslationRowsProps = {
  rows: ProductTranslation[];
  onChange: (rows: ProductTranslation[]) => void;
  languages: ReadonlyArray<{ value: string; label: string }>;
};

/** The per-language names and descriptions of a product, as an editable table. */
export function TranslationRows({ rows, onChange, languages }: TranslationRowsProps) {
  const { t } = useTranslation();
  const change = (index: number, patch: Partial<ProductTranslation>) =>
    onChange(rows.map((row, at) => (at === index ? { ...row, ...patch } : row)));
  return (
    <div>
      <table className="table table-sm align-middle">
        <thead>
          <tr>
            <th>{t("label.language", "Language")}</th>
            <th>{t("label.name", "Name")}</th>
            <th>{t("label.description", "Description")}</th>
            <th />
          </tr>
        </thead>
        <tbody>
          {rows.length === 0 ? (
            <tr>
              <td colSpan={4} className="text-muted">
                {t("label.no_translations_yet", "No translations yet.")}
              </td>
            </tr>
          ) : (
            rows.map((row, index) => (
              <tr key={index}>
                <td style={{ minWidth: "12rem" }}>
                  <Select
                    options={[...languages]}
                    placeholder={t("label.select_placeholder", "Select…")}
                    size="sm"
                    menuPortal
                    inputId={`translation-language-${String(index)}`}
                    value={languages.find((language) => language.value === row.languageCode) ?? null}
                    onChange={(option) => change(index, { languageCode: option?.value ?? "" })}
                  />
                </td>
                <td>
                  <input
                    className="form-control form-control-sm"
                    aria-label={t("label.name", "Name")}
                    value={row.name}
                    onChange={(event) => change(index, { name: event.target.value })}
                  />
                </td>
                <td>
                  <input
                    className="form-control form-control-sm"
                    aria-label={t("label.description", "Description")}
                    value={row.description}
                    onChange={(event) => change(index, { description: event.target.value })}
                  />
                </td>
                <td>
                  <button
                    type="button"
                    className="btn btn-sm btn-link text-danger"
                    title={t("label.remove", "Remove")}
                    onClick={() => onChange(rows.filter((_, at) => at !== index))}
                  >
                    ×
                  </button>
                </td>
              </tr>
            ))
          )}
        </tbody>
      </table>
      <button
        type="button"
        className="btn btn-sm btn-soft"
        onClick={() => onChange([...rows, { id: "", languageCode: "", name: "", description: "" }])}
      >
        {t("label.add_translation", "+ Add translation")}
      </button>
    </div>
  );
}
