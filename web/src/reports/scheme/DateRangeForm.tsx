import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { DateInput } from "../../foundation/format/DateInput";

export type DateRangeFormProps = {
  fromDate: string;
  toDate: string;
  submitLabel?: string;
  /** Fields shown before the dates, e.g. a select. */
  before?: ReactNode;
  /** Fields shown after the dates. */
  after?: ReactNode;
  onApply: (fromDate: string, toDate: string) => void;
};

/** A report's own "From" and "To" fields, submitted with "Apply" (or "Filter"). */
export function DateRangeForm({ fromDate, toDate, submitLabel, before, after, onApply }: DateRangeFormProps) {
  const { t } = useTranslation();
  const [from, setFrom] = useState(fromDate);
  const [to, setTo] = useState(toDate);
  return (
    <form
      className="d-flex flex-wrap align-items-end gap-2 mb-3"
      onSubmit={(event) => {
        event.preventDefault();
        onApply(from, to);
      }}
    >
      {before}
      <div>
        <label className="form-label small mb-1" htmlFor="report-form-from">
          {t("label.from", "From")}
        </label>
        <DateInput id="report-form-from" value={from} onChange={setFrom} />
      </div>
      <div>
        <label className="form-label small mb-1" htmlFor="report-form-to">
          {t("label.to", "To")}
        </label>
        <DateInput id="report-form-to" value={to} onChange={setTo} />
      </div>
      {after}
      <button type="submit" className="btn btn-primary btn-sm">
        {submitLabel ?? t("label.apply", "Apply")}
      </button>
    </form>
  );
}
