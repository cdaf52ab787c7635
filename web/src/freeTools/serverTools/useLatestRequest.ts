import { useCallback, useEffect, useRef } from "react";

/**
 * Asks after the visitor stops typing: every call restarts the timer, every sent request takes
 * the next number, and only the latest numbered request's outcome is handed on. Timers stop
 * when the page closes.
 */
export function useLatestRequest(delayMs: number) {
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const counter = useRef(0);
  const alive = useRef(true);

  useEffect(() => {
    alive.current = true;
    return () => {
      alive.current = false;
      if (timer.current !== null) clearTimeout(timer.current);
    };
  }, []);

  const cancel = useCallback(() => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
    counter.current += 1;
  }, []);

  const schedule = useCallback(
    <T>(send: () => Promise<T>, settle: (outcome: T) => void) => {
      if (timer.current !== null) clearTimeout(timer.current);
      timer.current = setTimeout(() => {
        timer.current = null;
        counter.current += 1;
        const number = counter.current;
        void send().then((outcome) => {
          if (alive.current && number === counter.current) settle(outcome);
        });
      }, delayMs);
    },
    [delayMs],
  );

  return { schedule, cancel };
}
