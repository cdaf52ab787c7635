import {
  autoUpdate,
  flip,
  FloatingPortal,
  offset,
  shift,
  useDismiss,
  useFloating,
  useFocus,
  useHover,
  useInteractions,
  useRole,
} from "@floating-ui/react";
import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Badge } from "../../foundation/ui/Badge";
import { hsnRateQuery } from "./api/hsnCodes";
import { formatHsnRate, hasUsableRates, statuteRatesOf, type HsnRateAnswer } from "./hsnRates";

export type HsnRateHintProps = { code: string; onDate?: string; compact?: boolean };

type Translate = ReturnType<typeof useTranslation>["t"];

/** The level of a code by its length: chapter, heading, sub-heading or tariff item. */
export function hsnLevelLabel(digits: number | null, t: Translate): string {
  if (digits === 2) return t("label.hsn_level_chapter", "chapter");
  if (digits === 6) return t("label.hsn_level_subheading", "sub-heading");
  if (digits === 8) return t("label.hsn_level_tariff_item", "tariff item");
  return t("label.hsn_level_heading", "heading");
}

function sourceSentences(answer: HsnRateAnswer, t: Translate): string {
  const prefix = answer.matchedPrefix ?? "";
  let source: string;
  if (answer.inherited) {
    const level = `${hsnLevelLabel(answer.matchedDigits, t)} ${prefix}${
      answer.matchedDescription ? ` (${answer.matchedDescription})` : ""
    }`;
    source = t("label.hsn_rate_inherited", "From {matched} — this code has no entry of its own.").replace(
      "{matched}",
      level,
    );
  } else {
    source = t("label.hsn_rate_source", "From {prefix}.").replace("{prefix}", prefix);
  }
  return `${source} ${t("label.hsn_rate_guide_only", "A guide only — it does not set the tax code.")}`;
}

function OptionList({ answer, t }: { answer: HsnRateAnswer; t: Translate }) {
  return (
    <ul className="qv-hsn-rate-options">
      {answer.options.map((option, index) => (
        <li key={`${option.rate}-${index}`}>
          <span className="qv-hsn-rate-value">{formatHsnRate(option.rate)}</span> {option.description}
          {option.excludes && (
            <>
              {" "}
              {t("label.hsn_rate_excluding", "excluding")} <em>{option.excludes}</em>
            </>
          )}
        </li>
      ))}
    </ul>
  );
}

function CompactCue({ answer, t }: { answer: HsnRateAnswer; t: Translate }) {
  const [open, setOpen] = useState(false);
  const {
    refs: { setReference, setFloating },
    floatingStyles,
    context,
  } = useFloating({
    open,
    onOpenChange: setOpen,
    placement: "bottom-start",
    middleware: [offset(4), flip(), shift({ padding: 6 })],
    whileElementsMounted: autoUpdate,
  });
  const { getReferenceProps, getFloatingProps } = useInteractions([
    useHover(context, { move: false }),
    useFocus(context),
    useDismiss(context),
    useRole(context, { role: "tooltip" }),
  ]);
  const text =
    answer.rate === null
      ? `GST ${statuteRatesOf(answer).map(formatHsnRate).join(" or ")}?`
      : `GST ${formatHsnRate(answer.rate ?? 0)}`;
  return (
    <>
      <span
        ref={setReference}
        className="qv-hsn-rate-cue small text-muted"
        tabIndex={0}
        {...getReferenceProps()}
      >
        {text}
      </span>
      {open && (
        <FloatingPortal>
          <div ref={setFloating} className="qv-hsn-rate-tip" style={floatingStyles} {...getFloatingProps()}>
            <OptionList answer={answer} t={t} />
            <div>{sourceSentences(answer, t)}</div>
          </div>
        </FloatingPortal>
      )}
    </>
  );
}

/** The statutory GST rate of an HSN/SAC code on a date, as advice beside the field. */
export function HsnRateHint({ code, onDate, compact = false }: HsnRateHintProps) {
  const { t } = useTranslation();
  const lookup = useQuery(hsnRateQuery(code, onDate));
  const answer = code.trim().length >= 4 ? lookup.data : null;
  if (!hasUsableRates(answer)) return null;
  if (compact) return <CompactCue answer={answer} t={t} />;
  return (
    <div className="qv-hsn-rate" aria-live="polite">
      <div className="qv-hsn-rate-head">
        {answer.rate === null ? (
          t("label.hsn_rate_depends", "GST rate depends on the goods")
        ) : (
          <>
            {t("label.hsn_rate_suggested", "Suggested GST rate")}{" "}
            <Badge tone="info">{formatHsnRate(answer.rate)}</Badge>
          </>
        )}
      </div>
      <OptionList answer={answer} t={t} />
      <div className="qv-hsn-rate-foot">{sourceSentences(answer, t)}</div>
    </div>
  );
}
