/** True inside the desktop app, whose injected script adds its internals object and flag before the client runs. */
export function isDesktopShell(
  target: Window | undefined = typeof window === "undefined" ? undefined : window,
): boolean {
  return (
    target !== undefined &&
    (target.__KESTRANE_INTERNALS__ !== undefined || target.__KESTRANE_SHELL__ === true)
  );
}

/** User agents whose own window frame stays: macOS, iOS and Android. */
export function hasNativeTitleBar(userAgent: string): boolean {
  return /Macintosh|iPhone|iPad|Android/i.test(userAgent);
}

/** The client draws its own title bar in the desktop app, except where the system frame stays. */
export function isTitleBarMode(
  target: Window | undefined = typeof window === "undefined" ? undefined : window,
): boolean {
  return isDesktopShell(target) && !hasNativeTitleBar(target?.navigator.userAgent ?? "");
}

/** Whether this page draws its own title bar; fixed when the client loads. */
export const titleBarMode: boolean = isTitleBarMode();
