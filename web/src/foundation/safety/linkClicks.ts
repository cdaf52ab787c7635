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

/**
 * Takes over a click on a link inside shown HTML: the page itself never follows it. Fragment
 * links ("#…") keep scrolling inside the content.
 */
export function handleContentClick(
  event: Pick<Event, "target" | "preventDefault">,
  onLink: LinkClickHandler,
): void {
  const anchor = elementOf(event.target)?.closest("a[href]") ?? null;
  if (anchor === null) return;
  const href = anchor.getAttribute("href") ?? "";
  if (href.startsWith("#")) return;
  event.preventDefault();
  onLink(href);
}
