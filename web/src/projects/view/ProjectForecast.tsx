import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatMoney, formatNumber, readNumber } from "../../foundation/format/numberFormat";
import { dashboardQuery, useSaveForecast } from "../api/projectView";

export type ProjectForecastProps = { projectId: string };

/** The monthly revenue forecast: one editable amount per month of the project. */
export function ProjectForecast({ projectId }: ProjectForecastProps) {
  const { t } = useTranslation();
  const forecast = useQuery(dashboardQuery(projectId, "forecast"));
  const save = useSaveForecast(projectId);
  const rows = forecast.data?.forecast ?? [];
  const [drafts, setDrafts] = useState<{ key: string; values: Record<string, string> }>({
    key: "",
    values: {},
  });
  const [saving, setSaving] = useState<string | null>(null);
  // Drafts belong to one project and one set of months.
  const key = `${projectId}|${String(rows.length)}`;
  const values = drafts.key === key ? drafts.values : {};
  const stored = (amount: unknown) => formatNumber(amount ?? 0, 2);
  const total = rows.reduce((sum, row) => sum + (readNumber(row.amount) ?? 0), 0);

  const saveMonth = (month: string) => {
    const amount = values[month];
    if (amount === undefined) return;
    setSaving(month);
    save.mutate(
      { month, amount },
      {
        onSuccess: () => {
          setDrafts((current) => {
            const { [month]: _saved, ...rest } = current.key === key ? current.values : {};
            return { key, values: rest };
          });
        },
        onSettled: () => setSaving(null),
      },
    );
  };

  return (
    <div className="card">
      <div className="card-header small">{t("label.monthly_forecast", "Monthly forecast")}</div>
      {forecast.isError ? (
        <p className="text-danger p-3 mb-0">{forecast.error.message}</p>
      ) : !forecast.data ? (
        <p className="text-muted p-3 mb-0">{t("label.loading", "Loading…")}</p>
      ) : rows.length === 0 ? (
        <p className="text-muted p-3 mb-0">
          {t("label.forecast_needs_start", "Set a project start date to plan a monthly forecast.")}
        </p>
      ) : (
        <>
          <table className="table table-sm mb-0 align-middle">
            <thead>
              <tr>
                <th>{t("label.month", "Month")}</th>
                <th className="text-end">{t("label.forecast", "Forecast")}</th>
                <th aria-label={t("label.actions", "Actions")} />
              </tr>
            </thead>
            <tbody>
              {rows.map((row) => {
                const draft = values[row.month];
                const changed = draft !== undefined && draft !== stored(row.amount);
                return (
                  <tr key={row.month}>
                    <td>{row.label}</td>
                    <td>
                      <input
                        className="form-control form-control-sm text-end"
                        aria-label={`${t("label.forecast", "Forecast")} ${row.label}`}
                        value={draft ?? stored(row.amount)}
                        onChange={(event) =>
                          setDrafts({ key, values: { ...values, [row.month]: event.target.value } })
                        }
                        onKeyDown={(event) => {
                          if (event.key === "Enter" && changed) saveMonth(row.month);
                        }}
                      />
                    </td>
                    <td>
                      <button
                        type="button"
                        className="btn btn-link btn-sm"
                        disabled={!changed || saving !== null}
                        onClick={() => saveMonth(row.month)}
                      >
                        {saving === row.month ? t("label.saving", "Saving…") : t("label.save", "Save")}
                      </button>
                    </td>
                  </tr>
                );
              })}
            </tbody>
            <tfoot>
              <tr>
                <th>{t("label.total", "Total")}</th>
                <th className="text-end">{formatMoney(total)}</th>
                <th />
              </tr>
            </tfoot>
          </table>
          {save.isError ? <p className="text-danger small px-3 mb-2">{save.error.message}</p> : null}
        </>
      )}
    </div>
  );
}
