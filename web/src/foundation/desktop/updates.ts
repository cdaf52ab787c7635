import { createInstallProgress, type InstallProgress } from "./installProgress";
import { shellBridgeIfPresent } from "./loadShellBridge";

/** Wait before the first automatic update check, in milliseconds. */
export const updateFirstCheckDelay = 8_000;
/** Time between automatic update checks, in milliseconds (6 hours). */
export const updateCheckInterval = 21_600_000;

/** A newer version the updater offers. */
export type Update = {
  version: string;
  currentVersion: string;
  notes: string | null;
  /** Lets the updater forget this offer. */
  dismiss: () => Promise<void>;
  /** Downloads, verifies and installs it, then restarts the program. */
  install: (onProgress: (progress: InstallProgress) => void) => Promise<void>;
};

/** The running program's version; null in a browser or when the shell does not answer. */
export async function getAppVersion(): Promise<string | null> {
  try {
    const bridge = await shellBridgeIfPresent();
    return bridge ? await bridge.appVersion() : null;
  } catch {
    return null;
  }
}

/** Asks the updater for a newer version: null in a browser or when there is none; a failed check rejects. */
export async function checkForUpdate(): Promise<Update | null> {
  const bridge = await shellBridgeIfPresent();
  if (!bridge) return null;
  const offer = await bridge.checkUpdate();
  if (!offer) return null;
  const notes = offer.notes?.trim() ?? "";
  return {
    version: offer.version,
    currentVersion: offer.currentVersion,
    notes: notes === "" ? null : notes,
    dismiss: () => bridge.releaseUpdate(offer.handle),
    install: async (onProgress) => {
      const progressOf = createInstallProgress();
      await bridge.downloadAndInstall(offer.handle, (event) => onProgress(progressOf(event)));
      await bridge.restartProgram();
    },
  };
}
