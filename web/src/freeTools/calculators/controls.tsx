import { useId, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { formatLocaleNumber } from "../../foundation/format/numberFormat";

export const freeToolCurrencies = ["USD", "EUR", "GBP", "CAD", "AUD", "INR"] as const;

/** A percentage in the interface language with at most two decimals, then "%". */
export function formatPercent(value: number, locale?: string): string {
  return `${formatLocaleNumber(value, { maximumFractionDigits: 2 }, locale)}%`;
}

export type CalculatorNumberFieldProps = {
  label: ReactNode;
  value: string;
  onChange: (value: string) => void;
  suffix?: ReactNode;
  help?: ReactNode;
  whole?: boolean;
  type?: "text" | "date";
};

/** A labelled number input kept as typed, with an optional suffix and help. */
export function CalculatorNumberField({
  label,
  value,
  onChange,
  suffix,
  help,
  whole = false,
  type = "text",
}: CalculatorNumberFieldProps) {
  const id = useId();
  const helpId = `${id}-help`;
  const input = (
    <input
      id={id}
      className="form-control fig-in"
      type={type}
      inputMode={type === "date" ? undefined : whole ? "numeric" : "decimal"}
      value={value}
      onChange={(event) => onChange(event.target.value)}
      aria-describedby={help ? helpId : undefined}
      autoComplete="off"
    />
  );
  return (
    <div className="mb-3 fig-f">
      <label className="form-label" htmlFor={id}>
        {label}
      </label>
      {suffix ? (
        <div className="input-group">
          {input}
          <span className="input-group-text">{suffix}</span>
        </div>
      ) : (
        input
      )}
      {help && (
        <div id={helpId} className="form-text">
          {help}
        </div>
      )}
    </div>
  );
}

export type ChoiceFieldProps = {
  label: ReactNode;
  value: string;
  onChange: (value: string) => void;
  options: Array<{ value: string; label: string }>;
};

/** A labelled select. */
export function ChoiceField({ label, value, onChange, options }: ChoiceFieldProps) {
  const id = useId();
  return (
    <div className="mb-3 fig-f">
      <label className="form-label" htmlFor={id}>
        {label}
      </label>
      <select
        id={id}
        className="form-select fig-in"
        value={value}
        onChange={(event) => onChange(event.target.value)}
      >
        {options.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
    </div>
  );
}

export function CurrencyField({ value, onChange }: { value: string; onChange: (value: string) => void }) {
  const { t } = useTranslation();
  return (
    <ChoiceField
      label={t("free_calc.currency", { defaultValue: "Currency" })}
      value={value}
      onChange={onChange}
      options={freeToolCurrencies.map((code) => ({ value: code, label: code }))}
    />
  );
}

/** A card with a small label over a large value. */
export function ResultCell({ label, value }: { label: ReactNode; value: ReactNode }) {
  return (
    <div className="card card-body fig-result">
      <div className="small text-muted">{label}</div>
      <div className="fig-result-value" data-testid="result-value">
        {value}
      </div>
    </div>
  );
}

/** Inputs on the left (a third), the answer on the right. */
export function CalculatorLayout({ inputs, answer }: { inputs: ReactNode; answer: ReactNode }) {
  return (
    <div className="row g-4">
      <div className="col-lg-4">
        <div className="card card-body">{inputs}</div>
      </div>
      <div className="col-lg-8">{answer}</div>
    </div>
  );
}

export function EmptyHint({ children }: { children: ReactNode }) {
  return <div className="card card-body text-muted fig-empty">{children}</div>;
}
