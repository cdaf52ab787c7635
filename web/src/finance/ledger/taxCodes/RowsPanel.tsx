import { useEffect, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Tooltip } from "../../../foundation/ui/Tooltip";

export type RowsPanelTexts = {
  title: string;
  loading: string;
  empty: string;
  add: string;
  save: string;
};

export type RowsPanelProps<Row> = {
  texts: RowsPanelTexts;
  headers: string[];
  /** The stored rows; undefined while loading. */
  stored: Row[] | undefined;
  error: Error | null;
  newRow: () => Row;
  renderCells: (row: Row, change: (next: Row) => void) => ReactNode;
  saving: boolean;
  /** Saves every row; resolves true when the service took them. */
  onSave: (rows: Row[]) => Promise<boolean>;
};

/** A table of rows saved together, with add and remove; failed saves keep the edited rows. */
export function RowsPanel<Row>({
  texts,
  headers,
  stored,
  error,
  newRow,
  renderCells,
  saving,
  onSave,
}: RowsPanelProps<Row>) {
  const { t } = useTranslation();
  const [rows, setRows] = useState<Row[] | null>(null);
  const [outcome, setOutcome] = useState<"saved" | "failed" | null>(null);
  useEffect(() => {
    if (outcome !== "saved") return;
    const timer = setTimeout(() => setOutcome(null), 2000);
    return () => clearTimeout(timer);
  }, [outcome]);
  const shown = rows ?? stored ?? [];
  const change = (index: number) => (next: Row) =>
    setRows(shown.map((row, at) => (at === index ? next : row)));
  const save = async () => {
    setOutcome(null);
    const saved = await onSave(shown);
    setOutcome(saved ? "saved" : "failed");
    if (saved) setRows(null);
  };

  return (
    <section className="card card-body mt-3" aria-label={texts.title}>
      <h2 className="h6">{texts.title}</h2>
      {error ? <div className="alert alert-danger">{error.message}</div> : null}
      {stored === undefined && !error ? <p>{texts.loading}</p> : null}
      {stored !== undefined ? (
        <>
          {shown.length === 0 ? (
            <p className="text-body-secondary">{texts.empty}</p>
          ) : (
            <table className="table table-sm align-middle">
              <thead>
                <tr>
                  {headers.map((header) => (
                    <th key={header}>{header}</th>
                  ))}
                  <th aria-hidden="true" />
                </tr>
              </thead>
              <tbody>
                {shown.map((row, index) => (
                  <tr key={index}>
                    {renderCells(row, change(index))}
                    <td className="text-end">
                      <Tooltip label={t("label.remove", "Remove")}>
                        <button
                          type="button"
                          className="btn btn-sm btn-outline-danger"
                          aria-label={t("label.remove", "Remove")}
                          onClick={() => setRows(shown.filter((_, at) => at !== index))}
                        >
                          ×
                        </button>
                      </Tooltip>
                    </td>
                  </tr>
                ))}
              </tbody>
            </table>
          )}
          <div className="d-flex align-items-center gap-2">
            <button
              type="button"
              className="btn btn-outline-secondary"
              onClick={() => setRows([...shown, newRow()])}
            >
              {texts.add}
            </button>
            <button type="button" className="btn btn-primary" onClick={() => void save()} disabled={saving}>
              {saving ? t("label.saving", "Saving…") : texts.save}
            </button>
            {outcome === "saved" ? <span className="text-success">{t("label.saved", "Saved")}</span> : null}
            {outcome === "failed" ? (
              <span className="text-danger">{t("label.save_failed", "Save failed")}</span>
            ) : null}
          </div>
        </>
      ) : null}
    </section>
  );
}
