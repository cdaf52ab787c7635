import { openExternalUrl } from "../../foundation/desktop/externalUrl";
import { isDesktopShell } from "../../foundation/desktop/shellDetection";

/**
 * Hands a quick-log link to the system: a web link opens in a new window without opener. Phone,
 * SMS and mail links navigate the page in a browser, which passes them to the system's
 * application; the desktop app's page cannot reach the system that way, so there they go
 * through the shell's opener.
 */
export function openQuickLogLink(href: string): void {
  if (href.startsWith("https:") || isDesktopShell()) {
    void openExternalUrl(href);
    return;
  }
  window.location.assign(href);
}
