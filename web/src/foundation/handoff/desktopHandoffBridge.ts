import { onDeepLink as onDeepLinks } from "../desktop/deepLinks";

// The desktop operations the sign-up hand-off needs: open an address in the system
// browser, hear the application's own links, bring the window forward. The desktop
// integration provides them, with their browser fallbacks.

export { isDesktopShell } from "../desktop/shellDetection";
export { openExternalUrl } from "../desktop/externalUrl";
export { focusCurrentWindow as focusAppWindow } from "../desktop/windowControls";

/** Calls back with every link of the application's scheme that reaches this window; resolves to the remover. */
export function onDeepLink(handler: (link: string) => void): Promise<() => void> {
  return onDeepLinks((links) => {
    for (const link of links) handler(link);
  });
}
