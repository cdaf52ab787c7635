import { toWebAppUrl } from "../../../foundation/api/apiOrigin";
import { isDesktopShell } from "../../../foundation/desktop/shellDetection";
import { openSafeLink } from "../../../foundation/safety/openSafeLink";

/** The settings pages a row of the designer links to. */
export const settingsPages = {
  units: "/settings/units/",
  taxCodes: "/finance/tax-codes/",
  sequenceNumbers: "/settings/sequence-numbers/",
  ledgerAccounts: "/finance/ledger-accounts/",
} as const;

/**
 * Opens a settings page beside the designer, which keeps its work: a new tab in a browser, the
 * web application's page in the system browser inside the desktop app.
 */
export function openSettingsPage(path: string): void {
  if (isDesktopShell()) {
    void openSafeLink(toWebAppUrl(path));
    return;
  }
  window.open(path, "_blank", "noopener");
}
