import { isDesktopShell } from "../desktop/shellDetection";

// The desktop operations the sign-up hand-off needs: open an address in the system
// browser, hear the application's own links, bring the window forward. Inside the
// desktop app they go through the shell's script interface; in a browser they fall
// back to what a web page can do.

export const DEEP_LINK_EVENT = "deep-link://new-url";

type ShellEvent = { event: string; id: number; payload: unknown };
type ShellInternals = {
  invoke: (name: string, args?: unknown) => Promise<unknown>;
  listen: (event: string, handler: (event: ShellEvent) => void) => Promise<() => Promise<void>>;
};

/** The shell's script interface, present only inside the desktop app. */
function shellInternals(): ShellInternals | undefined {
  return (window as unknown as { __KESTRANE_INTERNALS__?: ShellInternals }).__KESTRANE_INTERNALS__;
}

export { isDesktopShell };

/** Opens the address outside the client; true when it was handed on. */
export async function openExternalUrl(url: string): Promise<boolean> {
  const shell = shellInternals();
  if (shell) {
    try {
      await shell.invoke("opener.open_url", { url });
      return true;
    } catch {
      return false;
    }
  }
  const opened = window.open(url, "_blank");
  if (opened === null) return false;
  opened.opener = null;
  return true;
}

/** The links of a deep-link event: one text or a list of texts. */
function linksOf(payload: unknown): string[] {
  if (typeof payload === "string") return [payload];
  if (Array.isArray(payload)) return payload.filter((item): item is string => typeof item === "string");
  return [];
}

/** Calls back with every link of the application's scheme that reaches this window; resolves to the remover. */
export async function onDeepLink(handler: (link: string) => void): Promise<() => void> {
  const shell = shellInternals();
  if (!shell) return () => {};
  const stop = await shell.listen(DEEP_LINK_EVENT, (event) => {
    for (const link of linksOf(event.payload)) handler(link);
  });
  return () => {
    void stop().catch(() => {});
  };
}

/** Brings this window forward: restore, show, focus; every step may fail on its own. */
export async function focusAppWindow(): Promise<void> {
  const shell = shellInternals();
  if (!shell) {
    window.focus();
    return;
  }
  for (const operation of ["window.unminimize", "window.show", "window.set_focus"]) {
    try {
      await shell.invoke(operation);
    } catch {
      // The window may refuse one step; the others still help.
    }
  }
}
