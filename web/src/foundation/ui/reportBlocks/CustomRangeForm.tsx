import { useState } from "react";
import { useTranslation } from "react-i18next";
import { DateInput } from "../../format/DateInput";

export type CustomRangeFormProps = {
  fromDate?: string;
  toDate?: string;
  onApply: (fromDate: string, toDate: string) => void;
};

/** Two dates that apply only when both are set and in order. */
export function CustomRangeForm({ fromDate = "", toDate = "", onApply }: CustomRangeFormProps) {
  const { t } = useTranslation();
  const [from, setFrom] = useState(fromDate);
  const [to, setTo] = useState(toDate);
  const reversed = from !== "" && to !== "" && from > to;
  const canApply = from !== "" && to !== "" && !reversed;
  const apply = () => {
    if (canApply) onApply(from, to);
  };
  return (
    <div className="report-range">
      <div className="fw-semibold small mb-2">
        {t("label.custom_range", { defaultValue: "Custom range" })}
      </div>
      <label className="form-label small mb-1" htmlFor="report-range-from">
        {t("label.from", { defaultValue: "From" })}
      </label>
      <DateInput id="report-range-from" value={from} onChange={setFrom} />
      <label className="form-label small mb-1 mt-2" htmlFor="report-range-to">
        {t("label.to", { defaultValue: "To" })}
      </label>
      <DateInput id="report-range-to" value={to} onChange={setTo} onEnter={apply} />
      {reversed && (
        <div className="text-danger small mt-1">
          {t("label.end_date_before_start", { defaultValue: "The end date is before the start date." })}
        </div>
      )}
      <button type="button" className="btn btn-primary btn-sm mt-2" disabled={!canApply} onClick={apply}>
        {t("label.apply", { defaultValue: "Apply" })}
      </button>
    </div>
  );
}
