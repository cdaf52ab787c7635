import { Suspense } from "react";
import { useTranslation } from "react-i18next";
import { applyTaxTerm, useTaxTerm } from "../format/taxTerm";
import { htmlToText } from "../safety/htmlToText";
import { classNames } from "./Button";
import { lazyNamed } from "./lazyNamed";

export const htmlTag = /<[a-zA-Z]/;

// The sanitiser comes with the first help text that holds HTML, so that pages
// without one (the sign-in form) do not fetch it.
const SafeHtml = lazyNamed(() => import("../safety/SafeHtml"), "SafeHtml");

/** The field help of a tip key, with the company's tax word; "" when there is none. */
export function useTipText(tip?: string | null): string {
  const { t } = useTranslation("tooltip");
  const { term } = useTaxTerm();
  if (!tip) return "";
  const text = t(tip, { ns: "tooltip", keySeparator: false, nsSeparator: false, defaultValue: "" });
  if (!text || text === tip) return "";
  return applyTaxTerm(text, term);
}

export type FieldHelpProps = { tip?: string | null; className?: string };

/**
 * The field help of `tip` as a line under a control; HTML help is sanitised
 * first (while the sanitiser loads, the line shows the help's text).
 */
export function FieldHelp({ tip, className }: FieldHelpProps) {
  const text = useTipText(tip);
  if (!text) return null;
  if (htmlTag.test(text)) {
    return (
      <Suspense fallback={<div className={classNames("field-help", className)}>{htmlToText(text)}</div>}>
        <SafeHtml className={classNames("field-help", className)} html={text} profile="inline" />
      </Suspense>
    );
  }
  return <div className={classNames("field-help", className)}>{text}</div>;
}
