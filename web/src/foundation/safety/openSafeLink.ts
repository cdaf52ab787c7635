import { openExternalUrl } from "../desktop/externalUrl";
import { safeHref, type SafeHrefOptions } from "./links";

/**
 * Opens a link outside the client (system browser or mail program) when `safeHref` accepts it.
 * It never navigates the client's own page away; false when refused or not opened.
 */
export async function openSafeLink(
  address: string | null | undefined,
  options: Omit<SafeHrefOptions, "allowRelative"> = {},
): Promise<boolean> {
  const href = safeHref(address, options);
  if (href === null) return false;
  return openExternalUrl(href);
}
