import { useEffect, useRef } from "react";
import { containedStyleSheet } from "./containedStyle";
import { handleContentClick, openLinkOutside, type LinkClickHandler } from "./linkClicks";
import { sanitizeHtml } from "./sanitizeHtml";
import type { SanitizeProfileName } from "./sanitizeProfiles";

export type ShadowHtmlProps = {
  html: string | null | undefined;
  /**
   * Style sheet text for the content only; it cannot reach the page around it, and keeps only
   * what stays in the content's own box (no loading, no fixed positioning, no high stacking).
   */
  css?: string;
  profile?: Exclude<SanitizeProfileName, "mail">;
  className?: string;
  onLinkClick?: LinkClickHandler;
};

/**
 * Cleaned HTML with its own style sheet inside a shadow root: the content's styles stay inside,
 * and neither its classes nor its CSS can change the page it is shown in.
 */
export function ShadowHtml({
  html,
  css = "",
  profile = "mailFragment",
  className,
  onLinkClick,
}: ShadowHtmlProps) {
  const hostRef = useRef<HTMLDivElement>(null);
  const onLinkRef = useRef<LinkClickHandler>(onLinkClick ?? openLinkOutside);
  useEffect(() => {
    onLinkRef.current = onLinkClick ?? openLinkOutside;
  }, [onLinkClick]);

  useEffect(() => {
    const host = hostRef.current;
    if (host === null) return;
    const root = host.shadowRoot ?? host.attachShadow({ mode: "open" });
    const style = document.createElement("style");
    style.textContent = containedStyleSheet(css);
    const content = document.createElement("div");
    content.innerHTML = sanitizeHtml(html, profile);
    root.replaceChildren(style, content);
  }, [html, css, profile]);

  // Links are caught on the shadow root itself: outside it, the click's target is the host.
  // A middle click (auxclick) would otherwise open the link in a new window.
  useEffect(() => {
    const host = hostRef.current;
    if (host === null) return;
    const root = host.shadowRoot ?? host.attachShadow({ mode: "open" });
    const onClick = (event: Event) => handleContentClick(event, (href) => onLinkRef.current(href));
    root.addEventListener("click", onClick);
    root.addEventListener("auxclick", onClick);
    return () => {
      root.removeEventListener("click", onClick);
      root.removeEventListener("auxclick", onClick);
    };
  }, []);

  return <div ref={hostRef} className={className} />;
}
