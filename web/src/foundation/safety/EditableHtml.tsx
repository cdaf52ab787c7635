import { useEffect, useRef, type CSSProperties, type ElementType } from "react";
import { sanitizeHtml } from "./sanitizeHtml";
import type { SanitizeProfileName } from "./sanitizeProfiles";

export type EditableHtmlProps = {
  html: string;
  as?: ElementType;
  style?: CSSProperties;
  className?: string;
  profile?: Exclude<SanitizeProfileName, "mail">;
  /** Called when the element loses focus with its cleaned HTML, only when that differs from `html`. */
  onCommit: (html: string) => void;
};

/** Cleaned HTML edited in place; what the user typed is cleaned again before it is handed on. */
export function EditableHtml({
  html,
  as: Element = "div",
  style,
  className,
  profile = "mailFragment",
  onCommit,
}: EditableHtmlProps) {
  const ref = useRef<HTMLElement>(null);
  const shown = useRef<string | null>(null);

  useEffect(() => {
    const element = ref.current;
    if (element === null) return;
    const clean = sanitizeHtml(html, profile);
    if (shown.current !== clean || element.innerHTML !== clean) {
      element.innerHTML = clean;
      shown.current = clean;
    }
  }, [html, profile]);

  return (
    <Element
      ref={ref}
      style={style}
      className={className}
      contentEditable
      suppressContentEditableWarning
      onBlur={() => {
        const element = ref.current;
        if (element === null) return;
        const clean = sanitizeHtml(element.innerHTML, profile);
        if (clean !== sanitizeHtml(html, profile)) onCommit(clean);
      }}
    />
  );
}
