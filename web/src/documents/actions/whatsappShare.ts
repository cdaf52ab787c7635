// Sharing a document on WhatsApp: a window opened inside the user's click, loaded with the
// link once the service has made it. Inside the desktop app the system opens the link instead.

import { isDesktopShell } from "../../foundation/desktop/shellDetection";
import { openExternalUrl } from "../../foundation/desktop/externalUrl";
import { translate } from "../../foundation/i18n/i18n";
import { safeHref } from "../../foundation/safety/links";
import { fetchWhatsAppLink } from "../api/documentActions";

let shareWindow: Window | null = null;

/** Opens a blank window for a share to come; call it inside the click. None in the desktop app. */
export function prepareShareWindow(): void {
  discardShareWindow();
  if (isDesktopShell()) return;
  shareWindow = window.open("about:blank", "_blank");
}

/** Closes the prepared window, if any. */
export function discardShareWindow(): void {
  shareWindow?.close();
  shareWindow = null;
}

/** A share link that the page refuses to open, so that the user can open it by hand. */
export class ShareBlockedError extends Error {
  override readonly name = "ShareBlockedError";
  constructor(readonly url: string) {
    super(
      translate(
        "message.whatsapp_window_blocked",
        "The browser blocked the WhatsApp window. Open this link: {{url}}",
        {
          url,
        },
      ),
    );
  }
}

/** Shares the document: loads its link into the prepared window, or a new one; throws after closing it. */
export async function shareDocumentOnWhatsApp(documentId: string): Promise<void> {
  const desktop = isDesktopShell();
  const target = shareWindow ?? (desktop ? null : window.open("about:blank", "_blank"));
  shareWindow = null;
  try {
    const link = safeHref(await fetchWhatsAppLink(documentId), { schemes: ["http", "https"] });
    if (link === null)
      throw new Error(translate("message.whatsapp_link_refused", "The share link is not a web address."));
    if (desktop) {
      if (!(await openExternalUrl(link)))
        throw new Error(translate("message.whatsapp_open_failed", "Could not open WhatsApp."));
      return;
    }
    if (target === null) throw new ShareBlockedError(link);
    target.opener = null;
    target.location.href = link;
  } catch (failure) {
    target?.close();
    throw failure;
  }
}
