import type { DownloadEvent } from "./shellBridge";

/** Install progress as shown: null while the size is unknown, else a fraction from 0 to 1. */
export type InstallProgress = number | null;

/**
 * Turns the updater's download events into progress fractions: the announced length (if any)
 * and a byte counter; chunks past the length stay at 1, and the end of the download is 1.
 */
export function createInstallProgress(): (event: DownloadEvent) => InstallProgress {
  let length: number | null = null;
  let received = 0;
  return (event) => {
    switch (event.event) {
      case "Started":
        length = event.data?.contentLength ?? null;
        return length === null ? null : 0;
      case "Progress":
        received += event.data.chunkLength;
        return length === null || length === 0 ? null : Math.min(1, received / length);
      default:
        return 1;
    }
  };
}
