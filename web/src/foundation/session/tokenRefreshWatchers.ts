import { refreshIfDue, scheduleTokenRefresh } from "./refreshSchedule";

/**
 * Keeps the token fresh for the life of the page: a due-check when the window gets focus or
 * becomes visible (timers sleep in background tabs and suspended machines), one check now,
 * and the timer from the stored token.
 */
export function installTokenRefreshWatchers(): void {
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") refreshIfDue();
  });
  window.addEventListener("focus", refreshIfDue);
  refreshIfDue();
  scheduleTokenRefresh();
}
