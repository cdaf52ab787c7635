import { useEffect } from "react";
import { toServiceUrl } from "../../../foundation/safety/serviceUrl";

const linkId = "store-theme-fonts";

/**
 * Adds the themes' font stylesheet to the page once. Only an https address or one on the
 * service's own origin is taken, since a stylesheet can restyle and read the whole page.
 */
export function useThemeFonts(address: string | null): void {
  useEffect(() => {
    if (address === null || address.trim() === "" || document.getElementById(linkId) !== null) return;
    const href = toServiceUrl(address);
    if (href === null) return;
    const link = document.createElement("link");
    link.id = linkId;
    link.rel = "stylesheet";
    link.href = href;
    document.head.appendChild(link);
  }, [address]);
}
