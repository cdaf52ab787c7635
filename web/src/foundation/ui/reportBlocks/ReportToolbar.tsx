import type { ReactNode } from "react";
import { useId } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../format/dateFormat";
import { presetLabel, resolvePeriod, type DatePreset } from "./datePresets";
import { PeriodPicker } from "./PeriodPicker";
import "./reportBlocks.css";

export type ReportParams = Record<string, string>;

export type ReportToolbarProps = {
  fromDate?: string;
  toDate?: string;
  filter?: string;
  accountId?: string;
  accounts?: Array<{ id: string | number; name: string }>;
  accountLabel?: string;
  accountParam?: string;
  onChange: (params: ReportParams) => void;
  onReset: () => void;
  children?: ReactNode;
  actions?: ReactNode;
};

/** The filter bar of a report page: period, an optional account choice, extra filters and Reset. */
export function ReportToolbar({
  fromDate = "",
  toDate = "",
  filter = "",
  accountId = "",
  accounts = [],
  accountLabel,
  accountParam = "customerId",
  onChange,
  onReset,
  children,
  actions,
}: ReportToolbarProps) {
  const { t } = useTranslation();
  const selectId = useId();
  const period = resolvePeriod(filter, fromDate, toDate);
  const current = (): ReportParams => {
    const params: ReportParams = {};
    if (fromDate) params.fromDate = fromDate;
    if (toDate) params.toDate = toDate;
    if (filter) params.filter = filter;
    if (accountId) params[accountParam] = accountId;
    return params;
  };
  const title = period.preset
    ? presetLabel(period.preset)
    : t("label.custom_range", { defaultValue: "Custom range" });
  const range = period.range ? `${formatDate(period.range[0])} – ${formatDate(period.range[1])}` : null;
  const pickPreset = (preset: DatePreset) =>
    onChange({ ...current(), filter: preset, fromDate: "", toDate: "" });
  const pickRange = (from: string, to: string) =>
    onChange({ ...current(), fromDate: from, toDate: to, filter: "" });
  return (
    <div className="report-toolbar">
      <div className="report-toolbar__filters">
        <PeriodPicker
          title={title}
          range={range}
          active={!period.isDefault}
          preset={period.preset}
          fromDate={fromDate}
          toDate={toDate}
          onPreset={pickPreset}
          onRange={pickRange}
        />
        {accounts.length > 0 && (
          <>
            <label className="visually-hidden" htmlFor={selectId}>
              {accountLabel ?? t("label.account", { defaultValue: "Account" })}
            </label>
            <select
              id={selectId}
              className={`form-select form-select-sm report-toolbar__select${accountId ? " is-active" : ""}`}
              value={accountId}
              onChange={(event) => onChange({ ...current(), [accountParam]: event.target.value })}
            >
              <option value="">{t("label.all", { defaultValue: "All" })}</option>
              {accounts.map((account) => (
                <option key={account.id} value={String(account.id)}>
                  {account.name}
                </option>
              ))}
            </select>
          </>
        )}
        {children}
        {(!period.isDefault || accountId !== "") && (
          <button type="button" className="btn btn-link btn-sm" onClick={onReset}>
            {t("label.reset", { defaultValue: "Reset" })}
          </button>
        )}
      </div>
      {actions !== undefined && <div className="report-toolbar__actions">{actions}</div>}
    </div>
  );
}
