import type * as bridgeModule from "./shellBridge";
import { isDesktopShell } from "./shellDetection";

export type ShellBridge = typeof bridgeModule;

let loading: Promise<ShellBridge> | null = null;

/** Loads the shell's typed calls on first use; a browser never asks for them. */
export function loadShellBridge(): Promise<ShellBridge> {
  loading ??= import("./shellBridge");
  return loading;
}

/** The shell's calls when the page runs inside the desktop app, else null (nothing is loaded). */
export async function shellBridgeIfPresent(): Promise<ShellBridge | null> {
  return isDesktopShell() ? loadShellBridge() : null;
}
