import { useEffect, useRef, useState } from "react";
import { installDesignerHostHooks, noticeDurationMs, type NoticeTone } from "./hostHooks";

export type HostNotice = { tone: NoticeTone; text: string; serial: number };

/**
 * Installs the designer's notice and busy hooks while the page is shown: a newer notice replaces
 * the current one and restarts its timer; leaving the page stops the timer and removes the hooks.
 */
export function useDesignerHostHooks() {
  const [notice, setNotice] = useState<HostNotice | null>(null);
  const [busy, setBusy] = useState(0);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const serial = useRef(0);

  const stopTimer = () => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
  };

  useEffect(() => {
    const uninstall = installDesignerHostHooks({
      notice: (tone, text) => {
        stopTimer();
        serial.current += 1;
        setNotice({ tone, text, serial: serial.current });
        timer.current = setTimeout(() => {
          timer.current = null;
          setNotice(null);
        }, noticeDurationMs[tone]);
      },
      addLoading: () => setBusy((count) => count + 1),
      removeLoading: () => setBusy((count) => Math.max(0, count - 1)),
    });
    return () => {
      uninstall();
      stopTimer();
    };
  }, []);

  const dismiss = () => {
    stopTimer();
    setNotice(null);
  };
  return { notice, busy, dismiss };
}
