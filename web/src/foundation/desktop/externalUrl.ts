import { shellBridgeIfPresent } from "./loadShellBridge";

/**
 * Opens an address outside the client: in the desktop app with the system's default handler,
 * in a browser in a new window. True when it was handed over, false when that failed.
 */
export async function openExternalUrl(url: string): Promise<boolean> {
  const bridge = await shellBridgeIfPresent();
  if (bridge) {
    try {
      await bridge.openUrl(url);
      return true;
    } catch {
      return false;
    }
  }
  try {
    // With "noopener" the browser answers null even when the window opened.
    window.open(url, "_blank", "noopener,noreferrer");
    return true;
  } catch {
    return false;
  }
}
