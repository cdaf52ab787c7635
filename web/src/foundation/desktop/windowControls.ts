import { loadShellBridge, shellBridgeIfPresent } from "./loadShellBridge";
import type { ShellWindow } from "./shellBridge";

/** The window that shows this page; loads the shell's window calls on first use. */
export async function currentWindow(): Promise<ShellWindow> {
  const bridge = await loadShellBridge();
  return bridge.currentWindow();
}

async function onCurrentWindow(operation: (window: ShellWindow) => Promise<void>): Promise<void> {
  const bridge = await shellBridgeIfPresent();
  if (bridge) await operation(bridge.currentWindow());
}

/** Minimises this window; does nothing in a browser. */
export function minimizeWindow(): Promise<void> {
  return onCurrentWindow((window) => window.minimize());
}

/** Maximises this window, or restores it when it is maximised; does nothing in a browser. */
export function toggleMaximizeWindow(): Promise<void> {
  return onCurrentWindow((window) => window.toggleMaximize());
}

/** Closes this window; does nothing in a browser. */
export function closeWindow(): Promise<void> {
  return onCurrentWindow((window) => window.close());
}

/** Brings this window to the front: restore, show and focus, each step on its own; in a browser, focus. */
export async function focusCurrentWindow(): Promise<void> {
  const bridge = await shellBridgeIfPresent();
  if (!bridge) {
    window.focus();
    return;
  }
  const current = bridge.currentWindow();
  for (const step of [current.unminimize, current.show, current.setFocus]) {
    await step().catch(() => {});
  }
}

/**
 * Calls back with the window's maximised state at once and after every resize of the window;
 * resolves to the function that stops listening. In a browser it never calls back.
 */
export async function watchMaximized(callback: (maximized: boolean) => void): Promise<() => void> {
  const bridge = await shellBridgeIfPresent();
  if (!bridge) return () => {};
  const current = bridge.currentWindow();
  let stopped = false;
  const report = async () => {
    const maximized = await current.isMaximized();
    if (!stopped) callback(maximized);
  };
  const stop = await bridge.listen(bridge.WINDOW_RESIZED_EVENT, () => {
    void report().catch(() => {});
  });
  try {
    await report();
  } catch (error) {
    stop();
    throw error;
  }
  return () => {
    stopped = true;
    stop();
  };
}
