import { useTranslation } from "react-i18next";
import { applyTaxTerm, useTaxTerm } from "../format/taxTerm";
import { htmlToText } from "../safety/htmlToText";
import { SafeHtml } from "../safety/SafeHtml";
import { classNames } from "./Button";
import { Tooltip } from "./Tooltip";

const htmlTag = /<[a-zA-Z]/;

/** The field help of a tip key, with the company's tax word; "" when there is none. */
export function useTipText(tip?: string | null): string {
  const { t } = useTranslation("tooltip");
  const { term } = useTaxTerm();
  if (!tip) return "";
  const text = t(tip, { ns: "tooltip", keySeparator: false, nsSeparator: false, defaultValue: "" });
  if (!text || text === tip) return "";
  return applyTaxTerm(text, term);
}

export type TipIconProps = { tip?: string | null; className?: string };

/** An info icon whose tooltip is the field help of `tip`. */
export function TipIcon({ tip, className }: TipIconProps) {
  const text = useTipText(tip);
  if (!text) return null;
  const label = htmlTag.test(text) ? htmlToText(text) : text;
  return (
    <Tooltip label={label}>
      <i
        className={classNames("fas fa-circle-info qv-tip-icon", className)}
        tabIndex={0}
        aria-label={label}
      />
    </Tooltip>
  );
}

export type FieldHelpProps = { tip?: string | null; className?: string };

/** The field help of `tip` as a line under a control; HTML help is sanitised first. */
export function FieldHelp({ tip, className }: FieldHelpProps) {
  const text = useTipText(tip);
  if (!text) return null;
  if (htmlTag.test(text)) {
    return <SafeHtml className={classNames("field-help", className)} html={text} profile="inline" />;
  }
  return <div className={classNames("field-help", className)}>{text}</div>;
}
