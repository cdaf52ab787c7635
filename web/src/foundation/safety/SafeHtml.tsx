import { useMemo, type ElementType, type MouseEvent as ReactMouseEvent } from "react";
import { handleContentClick, openLinkOutside, type LinkClickHandler } from "./linkClicks";
import { sanitizeHtml } from "./sanitizeHtml";
import type { SanitizeProfileName } from "./sanitizeProfiles";

export type SafeHtmlProps = {
  html: string | null | undefined;
  /** The rules the HTML is cleaned by; `mail` documents belong in `SandboxedHtml`. */
  profile?: Exclude<SanitizeProfileName, "mail">;
  as?: ElementType;
  className?: string;
  /** A click on a link; by default it opens outside the client. */
  onLinkClick?: LinkClickHandler;
};

/** HTML from users or the service shown inside the page, cleaned by a named profile first. */
export function SafeHtml({
  html,
  profile = "inline",
  as: Element = "div",
  className,
  onLinkClick,
}: SafeHtmlProps) {
  const clean = useMemo(() => sanitizeHtml(html, profile), [html, profile]);
  return (
    <Element
      className={className}
      onClick={(event: ReactMouseEvent) => handleContentClick(event, onLinkClick ?? openLinkOutside)}
      // The one place the client writes HTML into the page; it is sanitised just above.
      dangerouslySetInnerHTML={{ __html: clean }}
    />
  );
}
