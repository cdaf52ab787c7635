import {
  FloatingPortal,
  autoUpdate,
  flip,
  offset,
  shift,
  useDismiss,
  useFloating,
  useInteractions,
} from "@floating-ui/react";
import { useState, type KeyboardEvent } from "react";
import { useTranslation } from "react-i18next";
import { DateInput } from "../format/DateInput";
import { filterDatePresets } from "./datePresets";
import {
  operatorNeedsValue,
  operatorsOfDefinition,
  type FilterDefinition,
  type FilterOperator,
  type ListFilter,
} from "./listFilters";

export type FilterPopoverProps = {
  anchor: HTMLElement;
  field: string;
  definition: FilterDefinition;
  label: string;
  current: ListFilter | undefined;
  onApply: (filter: ListFilter) => void;
  onReset: () => void;
  onClose: () => void;
};

/** The filter editor of one column, floating under its anchor. */
export function FilterPopover({
  anchor,
  field,
  definition,
  label,
  current,
  onApply,
  onReset,
  onClose,
}: FilterPopoverProps) {
  const { t } = useTranslation();
  const operators = operatorsOfDefinition(definition);
  const startOp = current && operators.some((info) => info.op === current.op) ? current.op : operators[0]?.op;
  const [op, setOp] = useState<FilterOperator>(startOp ?? "known");
  const [value, setValue] = useState(current?.v ?? "");
  const [second, setSecond] = useState(current?.v2 ?? "");
  const [ticked, setTicked] = useState<string[]>(current?.vs ?? []);

  const {
    refs: { setFloating },
    floatingStyles,
    context,
  } = useFloating({
    open: true,
    onOpenChange: (open) => {
      if (!open) onClose();
    },
    elements: { reference: anchor },
    placement: "bottom-start",
    middleware: [offset(6), flip(), shift({ padding: 8 })],
    whileElementsMounted: autoUpdate,
  });
  const dismiss = useDismiss(context, { outsidePress: true, escapeKey: true });
  const { getFloatingProps } = useInteractions([dismiss]);

  const needsValue = operatorNeedsValue(op);
  const canApply =
    !needsValue ||
    (op === "in" ? ticked.length > 0 : value.trim() !== "" && (op !== "between" || second.trim() !== ""));

  const apply = () => {
    if (!canApply) return;
    const filter: ListFilter = { f: field, op };
    if (op === "in") filter.vs = ticked;
    else if (needsValue) {
      filter.v = value.trim();
      if (op === "between") filter.v2 = second.trim();
    }
    onApply(filter);
  };
  const onEnter = (event: KeyboardEvent) => {
    if (event.key === "Enter") {
      event.preventDefault();
      apply();
    }
  };

  const valueLabel = t("label.value", "Value");
  const fromLabel = t("label.from", "From");
  const toLabel = t("label.to", "To");
  const between = op === "between";
  const presets = definition.type === "date" && between ? filterDatePresets() : [];

  const plainInput = (text: string, set: (next: string) => void, placeholder: string, focus: boolean) => (
    <input
      className="form-control form-control-sm"
      type={definition.type === "number" ? "number" : "text"}
      value={text}
      placeholder={placeholder}
      aria-label={placeholder}
      // The first field takes the focus when the popover opens.
      autoFocus={focus}
      onChange={(event) => set(event.target.value)}
      onKeyDown={onEnter}
    />
  );
  const dateInput = (text: string, set: (next: string) => void, placeholder: string) => (
    <DateInput value={text} onChange={set} onEnter={apply} aria-label={placeholder} />
  );
  const input = definition.type === "date" ? dateInput : plainInput;

  return (
    <FloatingPortal>
      <div
        ref={setFloating}
        className="qv-filter-pop"
        role="dialog"
        aria-label={t("label.filter_x", { column: label, defaultValue: "Filter {{column}}" })}
        style={{ ...floatingStyles, width: 280, zIndex: 1070 }}
        {...getFloatingProps()}
      >
        <div className="qv-filter-pop__title">{label}</div>
        <div className="qv-filter-pop__ops" role="radiogroup">
          {operators.map((info) => (
            <button
              key={info.op}
              type="button"
              role="radio"
              aria-checked={op === info.op}
              className={`qv-filter-pop__op${op === info.op ? " is-active" : ""}`}
              onClick={() => setOp(info.op)}
            >
              <i className={info.icon} aria-hidden="true" /> {t(info.labelKey, info.label)}
            </button>
          ))}
        </div>
        {op === "in" && (
          <div className="qv-filter-pop__options" style={{ maxHeight: 200, overflowY: "auto" }}>
            {(definition.options ?? []).map((option) => (
              <label key={option.value} className="form-check">
                <input
                  type="checkbox"
                  className="form-check-input"
                  checked={ticked.includes(option.value)}
                  onChange={(event) =>
                    setTicked((list) =>
                      event.target.checked
                        ? [...list, option.value]
                        : list.filter((entry) => entry !== option.value),
                    )
                  }
                />
                <span className="form-check-label">{option.label}</span>
              </label>
            ))}
          </div>
        )}
        {presets.length > 0 && (
          <div className="qv-filter-pop__presets">
            {presets.map((preset) => {
              const active = value === preset.range[0] && second === preset.range[1];
              return (
                <button
                  key={preset.key}
                  type="button"
                  className={`qv-filter-pop__preset${active ? " is-active" : ""}`}
                  aria-pressed={active}
                  onClick={() => {
                    setValue(preset.range[0]);
                    setSecond(preset.range[1]);
                  }}
                >
                  <span>{t(preset.labelKey, preset.label)}</span>
                  <small>{t(preset.hintKey, preset.hint)}</small>
                </button>
              );
            })}
          </div>
        )}
        {needsValue && op !== "in" && (
          <div className="qv-filter-pop__values">
            {between ? (
              <>
                {input(value, setValue, fromLabel, true)}
                <span aria-hidden="true">–</span>
                {input(second, setSecond, toLabel, false)}
              </>
            ) : (
              input(value, setValue, valueLabel, true)
            )}
          </div>
        )}
        <div className="qv-filter-pop__actions">
          <button type="button" className="btn btn-sm btn-ghost" onClick={onReset}>
            {t("label.reset", "Reset")}
          </button>
          <button type="button" className="btn btn-sm btn-primary" disabled={!canApply} onClick={apply}>
            {t("label.apply", "Apply")}
          </button>
        </div>
      </div>
    </FloatingPortal>
  );
}
