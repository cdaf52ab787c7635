/**
 * Runs `work` once the main thread is first idle (within `timeoutMs` at the latest), or after a
 * second where the browser cannot tell idle time.
 */
export function whenIdle(work: () => void, timeoutMs = 5_000): void {
  if (typeof window === "undefined") return;
  if (typeof window.requestIdleCallback === "function")
    window.requestIdleCallback(work, { timeout: timeoutMs });
  else window.setTimeout(work, 1_000);
}
