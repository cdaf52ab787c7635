import { useId, type ReactNode } from "react";
import { formatNumber } from "../../../foundation/format/numberFormat";
import { classNames } from "../../../foundation/ui/Button";
import { Tooltip } from "../../../foundation/ui/Tooltip";
import { NumberInput } from "../../../foundation/ui/NumberInput";

export type TotalsComputedRowProps = { label: ReactNode; symbol: string; value: string };

/** A figure the editor computes: shown in a disabled box that Tab skips. */
export function TotalsComputedRow({ label, symbol, value }: TotalsComputedRowProps) {
  const id = useId();
  return (
    <div className="qv-totals-row qv-totals-row--computed">
      <label className="qv-totals-label" htmlFor={id}>
        {label}
      </label>
      <div className="qv-totals-value input-group input-group-sm">
        <span className="input-group-text qv-totals-prefix">{symbol}</span>
        <input
          id={id}
          className="form-control qv-totals-amount"
          value={value}
          disabled
          tabIndex={-1}
          readOnly
        />
      </div>
    </div>
  );
}

export type TotalsHelpProps = { text: string };

export function TotalsHelp({ text }: TotalsHelpProps) {
  return (
    <Tooltip label={text}>
      <i className="fas fa-circle-info qv-tip-icon ms-1" role="img" tabIndex={0} aria-label={text} />
    </Tooltip>
  );
}

export type TotalsAmountRowProps = {
  label: ReactNode;
  help?: string;
  /** The currency symbol, or a button that switches between an amount and a percentage. */
  prefix: ReactNode;
  value: string;
  onChange: (text: string) => void;
  min?: number;
  startsGroup?: boolean;
};

/** An amount the user types. */
export function TotalsAmountRow({
  label,
  help,
  prefix,
  value,
  onChange,
  min,
  startsGroup,
}: TotalsAmountRowProps) {
  const id = useId();
  return (
    <div className={classNames("qv-totals-row qv-totals-row--input", startsGroup && "qv-totals-row--group")}>
      <span className="qv-totals-label">
        <label htmlFor={id}>{label}</label>
        {help && <TotalsHelp text={help} />}
      </span>
      <div className="qv-totals-value input-group input-group-sm">
        {typeof prefix === "string" ? (
          <span className="input-group-text qv-totals-prefix">{prefix}</span>
        ) : (
          prefix
        )}
        <NumberInput
          id={id}
          className="qv-totals-amount"
          placeholder={formatNumber(0)}
          min={min}
          value={value}
          onValueChange={(_number, text) => onChange(text)}
        />
      </div>
    </div>
  );
}

export type TotalsTextRowProps = { label: ReactNode; value: string; muted?: boolean; className?: string };

/** A figure as text, e.g. the discount amount or what is due when paid early. */
export function TotalsTextRow({ label, value, muted, className }: TotalsTextRowProps) {
  return (
    <div className={classNames("qv-totals-row qv-totals-row--text", muted && "text-muted", className)}>
      <span className="qv-totals-label">{label}</span>
      <span className="qv-totals-value qv-totals-amount">{value}</span>
    </div>
  );
}
