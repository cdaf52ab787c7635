import { useEffect } from "react";
import { serviceOrigin, toServiceUrl } from "../../../foundation/safety/serviceUrl";

const linkId = "store-theme-fonts";

/** The stylesheet's address when it is on the service's own origin, else null. */
function ownStylesheet(address: string | null): string | null {
  const href = toServiceUrl(address);
  if (href === null) return null;
  return new URL(href).origin === new URL(serviceOrigin()).origin ? href : null;
}

/**
 * Adds the themes' font stylesheet to the page while the page is open. Only an address on the
 * service's own origin is taken, since a stylesheet can restyle and read the whole page; it is
 * removed again when the page closes, so that later pages keep their own look.
 */
export function useThemeFonts(address: string | null): void {
  useEffect(() => {
    const href = ownStylesheet(address);
    if (href === null) return;
    const link = document.createElement("link");
    link.id = linkId;
    link.rel = "stylesheet";
    link.href = href;
    document.head.appendChild(link);
    return () => link.remove();
  }, [address]);
}
