import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { handleContentClick, openLinkOutside, type LinkClickHandler } from "./linkClicks";
import { mailFramePolicy, withMailFramePolicy } from "./mailFramePolicy";
import { sanitizeHtml } from "./sanitizeHtml";
import type { SanitizeProfileName } from "./sanitizeProfiles";

export type SandboxedHtmlProps = {
  html: string | null | undefined;
  /** The accessible name of the frame. */
  title: string;
  profile?: SanitizeProfileName;
  className?: string;
  /** Height while the content has not been measured, in pixels. */
  minHeight?: number;
  /** A click on a link; by default it opens outside the client. */
  onLinkClick?: LinkClickHandler;
  /** Draws the frame at this size instead of the content's height (the caller measures and scales). */
  size?: { width: number; height: number };
  /** Called with the frame's document each time it has loaded, to measure or style it. */
  onDocumentLoad?: (document: Document) => void;
  /**
   * Whether pictures, stylesheets and fonts from other sites load: the reader's own choice for a
   * received mail; the user's own designs and sent mails show them.
   */
  remoteContent: boolean;
};

/**
 * A whole HTML document (a mail, a preview) in a frame of its own: its styles stay inside, and the
 * sandbox lets no script run. The frame shares the page's origin only so that the page can measure
 * the content and take over link clicks; without scripts the content cannot use that. What the
 * content may load is the frame's own policy, put in front of the document.
 */
export function SandboxedHtml({
  html,
  title,
  profile = "mail",
  className,
  minHeight = 0,
  onLinkClick,
  size,
  onDocumentLoad,
  remoteContent,
}: SandboxedHtmlProps) {
  const frameRef = useRef<HTMLIFrameElement>(null);
  const [height, setHeight] = useState<number | null>(null);
  const clean = useMemo(
    () => withMailFramePolicy(sanitizeHtml(html, profile), mailFramePolicy(remoteContent)),
    [html, profile, remoteContent],
  );
  const onLinkRef = useRef<LinkClickHandler>(onLinkClick ?? openLinkOutside);
  const onLoadRef = useRef(onDocumentLoad);
  useEffect(() => {
    onLinkRef.current = onLinkClick ?? openLinkOutside;
    onLoadRef.current = onDocumentLoad;
  }, [onLinkClick, onDocumentLoad]);

  const attach = useCallback(() => {
    const document = frameRef.current?.contentDocument;
    if (!document) return undefined;
    const measure = () => setHeight(document.documentElement.scrollHeight);
    const onClick = (event: Event) => handleContentClick(event, (href) => onLinkRef.current(href));
    document.addEventListener("click", onClick);
    onLoadRef.current?.(document);
    measure();
    const observer = typeof ResizeObserver === "function" ? new ResizeObserver(measure) : null;
    observer?.observe(document.documentElement);
    return () => {
      document.removeEventListener("click", onClick);
      observer?.disconnect();
    };
  }, []);

  const detachRef = useRef<(() => void) | undefined>(undefined);
  const onLoad = useCallback(() => {
    detachRef.current?.();
    detachRef.current = attach();
  }, [attach]);
  useEffect(() => () => detachRef.current?.(), []);

  return (
    <iframe
      ref={frameRef}
      title={title}
      className={className}
      // Never "allow-scripts": with the page's origin that would let the content reach the page.
      sandbox="allow-same-origin"
      srcDoc={clean}
      onLoad={onLoad}
      style={
        size
          ? { width: size.width, height: size.height, border: 0 }
          : { width: "100%", border: 0, height: Math.max(height ?? 0, minHeight) || undefined }
      }
    />
  );
}
