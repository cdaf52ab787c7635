import { useCallback, useRef, useState } from "react";

/**
 * Runs one task at a time: a call while one is running is dropped, so a double click cannot send
 * a request twice. `busy` is true while the task runs, for disabling its buttons.
 */
export function useSingleFlight() {
  const running = useRef(false);
  const [busy, setBusy] = useState(false);
  const run = useCallback(async (task: () => Promise<unknown>) => {
    if (running.current) return;
    running.current = true;
    setBusy(true);
    try {
      await task();
    } finally {
      running.current = false;
      setBusy(false);
    }
  }, []);
  return { run, busy };
}
