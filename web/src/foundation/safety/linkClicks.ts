import { openSafeLink } from "./openSafeLink";

/** What a click on a link inside shown HTML does; the default opens it outside the client. */
export type LinkClickHandler = (href: string) => void;

export const openLinkOutside: LinkClickHandler = (href) => {
  void openSafeLink(href);
};

// A frame's nodes belong to the frame's window, so nodes are told apart by type, not class.
function elementOf(target: EventTarget | null): Element | null {
  const node = target as Node | null;
  if (node === null || typeof node.nodeType !== "number") return null;
  return node.nodeType === Node.ELEMENT_NODE ? (node as Element) : node.parentElement;
}

const XLINK = "http://www.w3.org/1999/xlink";

function linkAddress(element: Element): string | null {
  if (element.localName !== "a" && element.localName !== "area") return null;
  return element.getAttribute("href") ?? element.getAttributeNS(XLINK, "href");
}

/**
 * The link a click landed in. The path is read through shadow roots (`composedPath`), because
 * outside a shadow root the event's target is the host, not the link inside it.
 */
function linkOf(event: Pick<Event, "target"> & Partial<Pick<Event, "composedPath">>): string | null {
  const path = event.composedPath?.() ?? [];
  for (const target of path.length > 0 ? path : [event.target]) {
    const element = elementOf(target);
    if (element === null) continue;
    const address = linkAddress(element);
    if (address !== null) return address;
    if (path.length === 0) {
      const anchor = element.closest("a[href], area[href]");
      return anchor === null ? null : linkAddress(anchor);
    }
  }
  return null;
}

/**
 * Takes over a click on a link inside shown HTML: the page itself never follows it. Fragment
 * links ("#…") keep scrolling inside the content.
 */
export function handleContentClick(
  event: Pick<Event, "target" | "preventDefault"> & Partial<Pick<Event, "composedPath">>,
  onLink: LinkClickHandler,
): void {
  const href = linkOf(event);
  if (href === null) return;
  if (href.startsWith("#")) return;
  event.preventDefault();
  onLink(href);
}
