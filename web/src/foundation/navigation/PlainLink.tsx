import { useRouter } from "@tanstack/react-router";
import type { MouseEvent, ReactNode } from "react";

export type PlainLinkProps = {
  /** The page's address inside the app, its parameters already in it. */
  href: string;
  className?: string;
  children: ReactNode;
};

type LinkClick = Pick<
  MouseEvent,
  "button" | "metaKey" | "ctrlKey" | "shiftKey" | "altKey" | "defaultPrevented"
>;

/** Whether a click asks the page itself to follow a link: a plain left click, not a new tab or window. */
export function followsInPage(click: LinkClick): boolean {
  return (
    !click.defaultPrevented &&
    click.button === 0 &&
    !click.metaKey &&
    !click.ctrlKey &&
    !click.shiftKey &&
    !click.altKey
  );
}

/**
 * A link to a page of the app by its address, for the many cells of a list: a plain anchor whose
 * click the router follows. The router's own link matches its route and follows every change of
 * address on its own, which a page of a hundred rows with several links each paid at every press.
 */
export function PlainLink({ href, className, children }: PlainLinkProps) {
  const router = useRouter();
  return (
    <a
      href={href}
      className={className}
      onClick={(event) => {
        if (!followsInPage(event)) return;
        event.preventDefault();
        void router.navigate({ href });
      }}
    >
      {children}
    </a>
  );
}
