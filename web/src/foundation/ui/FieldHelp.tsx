import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { applyTaxTerm, useTaxTerm } from "../format/taxTerm";
import { classNames } from "./Button";

export const htmlTag = /<[a-zA-Z]/;

// The sanitiser is loaded with the first help text that holds HTML, so that
// pages without one (the sign-in form) do not fetch it.
type Sanitize = (html: string) => string;
let sanitize: Sanitize | null = null;
let loading: Promise<Sanitize> | null = null;
function loadSanitizer(): Promise<Sanitize> {
  loading ??= import("dompurify").then(({ default: purify }) => {
    sanitize = (html) => purify.sanitize(html);
    return sanitize;
  });
  return loading;
}

/** A help text without its tags: each tag becomes a blank, runs of white space collapse. */
export function tipToPlainText(text: string): string {
  return text
    .replace(/<[^>]*>/g, " ")
    .replace(/\s+/g, " ")
    .trim();
}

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
 * first (until the sanitiser has loaded, the line shows the help's plain text).
 */
export function FieldHelp({ tip, className }: FieldHelpProps) {
  const text = useTipText(tip);
  const html = htmlTag.test(text);
  const [ready, setReady] = useState<Sanitize | null>(() => sanitize);
  useEffect(() => {
    if (!html || ready) return;
    let current = true;
    void loadSanitizer().then((loaded) => {
      if (current) setReady(() => loaded);
    });
    return () => {
      current = false;
    };
  }, [html, ready]);
  if (!text) return null;
  if (html) {
    if (!ready) return <div className={classNames("field-help", className)}>{tipToPlainText(text)}</div>;
    return (
      <div
        className={classNames("field-help", className)}
        dangerouslySetInnerHTML={{ __html: ready(text) }}
      />
    );
  }
  return <div className={classNames("field-help", className)}>{text}</div>;
}
