import {
  FloatingPortal,
  autoUpdate,
  flip,
  offset,
  shift,
  useClick,
  useDismiss,
  useFloating,
  useInteractions,
} from "@floating-ui/react";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { CustomRangeForm } from "./CustomRangeForm";
import { datePresets, presetLabel, type DatePreset } from "./datePresets";
import "./reportBlocks.css";

export type PeriodPickerProps = {
  title: string;
  range?: string | null;
  active?: boolean;
  preset?: DatePreset | null;
  fromDate?: string;
  toDate?: string;
  onPreset: (preset: DatePreset) => void;
  onRange: (fromDate: string, toDate: string) => void;
  compact?: boolean;
  label?: string;
};

/** The period button of a report and its panel of presets and a custom range. */
export function PeriodPicker({
  title,
  range,
  active = false,
  preset = null,
  fromDate = "",
  toDate = "",
  onPreset,
  onRange,
  compact = false,
  label,
}: PeriodPickerProps) {
  const { t } = useTranslation();
  const [open, setOpen] = useState(false);
  const {
    refs: { setReference, setFloating },
    floatingStyles,
    context,
  } = useFloating({
    open,
    onOpenChange: setOpen,
    placement: "bottom-start",
    middleware: [offset(6), flip({ padding: 8 }), shift({ padding: 8 })],
    whileElementsMounted: autoUpdate,
  });
  const { getReferenceProps, getFloatingProps } = useInteractions([
    useClick(context),
    useDismiss(context, { outsidePress: true, escapeKey: true }),
  ]);
  const classes = ["btn", "btn-outline-secondary", "btn-sm", "report-period"];
  if (active) classes.push("is-active");
  if (open) classes.push("is-open");
  if (compact) classes.push("is-compact");
  return (
    <>
      <button
        type="button"
        ref={setReference}
        className={classes.join(" ")}
        aria-label={`${label ?? t("label.period", { defaultValue: "Period" })}: ${title}${range ? ` ${range}` : ""}`}
        aria-expanded={open}
        {...getReferenceProps()}
      >
        <i className="far fa-calendar" aria-hidden="true" />
        {/* The space keeps title and range two words, as the button's name reads them. */}
        <span className="report-period__title">{title}</span>{" "}
        {range && <span className="report-period__range">{range}</span>}
        <i className="fas fa-caret-down" aria-hidden="true" />
      </button>
      {open && (
        <FloatingPortal>
          <div ref={setFloating} style={floatingStyles} className="report-period-pop" {...getFloatingProps()}>
            <div className="report-period-pop__presets">
              {datePresets.map((key) => (
                <button
                  key={key}
                  type="button"
                  className={`btn btn-ghost btn-sm text-start${key === preset ? " is-active" : ""}`}
                  aria-pressed={key === preset}
                  onClick={() => {
                    onPreset(key);
                    setOpen(false);
                  }}
                >
                  {key === preset && <i className="fas fa-check me-1" aria-hidden="true" />}
                  {presetLabel(key)}
                </button>
              ))}
            </div>
            <CustomRangeForm
              key={`${fromDate}|${toDate}`}
              fromDate={fromDate}
              toDate={toDate}
              onApply={(from, to) => {
                onRange(from, to);
                setOpen(false);
              }}
            />
          </div>
        </FloatingPortal>
      )}
    </>
  );
}
