import { useEffect, useState } from "react";
import { isDesktopShell, onDeepLink } from "./desktopHandoffBridge";
import { parseHandoffDeepLink } from "./handoffCodes";
import { createHandoffWatch } from "./handoffWatch";
import { pollHandoff } from "./pollHandoff";
import { clearSignupHandoff, readSignupHandoff } from "./signupHandoff";

export type HandoffState = "idle" | "waiting" | "expired";

/** Watches this window's pending sign-up hand-off; a new restart counter watches again. */
export function useSignupHandoff(restartCounter: number): HandoffState {
  // The restart counter of the watch that expired; a newer watch is not expired.
  const [expiredWatch, setExpiredWatch] = useState<number | null>(null);

  useEffect(() => {
    const handoff = readSignupHandoff();
    if (handoff === null) return;
    const watch = createHandoffWatch({
      handoffId: handoff.handoffId,
      poll: (isStopped) => pollHandoff(handoff, isStopped),
      onExpired: () => {
        clearSignupHandoff();
        setExpiredWatch(restartCounter);
      },
    });
    let removeListener: (() => void) | null = null;
    if (isDesktopShell()) {
      void onDeepLink((link) => {
        const parsed = parseHandoffDeepLink(link);
        if (parsed) watch.onLink(parsed.handoffId);
      })
        .then((remove) => {
          if (watch.isStopped()) remove();
          else removeListener = remove;
        })
        .catch(() => {});
    }
    watch.start();
    return () => {
      watch.stop();
      removeListener?.();
    };
  }, [restartCounter]);

  if (expiredWatch === restartCounter) return "expired";
  return readSignupHandoff() !== null ? "waiting" : "idle";
}
