import { useCallback, useState } from "react";
import { createSingleFlight } from "./singleFlight";

/**
 * Runs one task at a time for a submit or an action: a call while a task runs (a double click,
 * a second Enter, a click before the button is drawn disabled) starts nothing and gets the
 * running task's promise. Decided at the call, not by the drawing; `busy` is for the drawing.
 * A form's handler calls `event.preventDefault()` before `run`, so that a repeat is held too.
 */
export function useOnePress() {
  const [flight] = useState(createSingleFlight);
  const [busy, setBusy] = useState(false);
  const run = useCallback(
    <R>(task: () => Promise<R>): Promise<R> =>
      flight("press", async () => {
        setBusy(true);
        try {
          return await task();
        } finally {
          setBusy(false);
        }
      }),
    [flight],
  );
  return { run, busy };
}
