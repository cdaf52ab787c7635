import { readTokenExpiry } from "./jwt";
import { refreshToken } from "./tokenRefresh";
import { getToken } from "./tokenStorage";

/** The token is renewed this long before it expires. */
export const REFRESH_LEAD_MS = 120_000;
/** Browser timers cannot wait longer than this (about 24.8 days). */
const LONGEST_TIMER_MS = 2_147_483_647;

let timer: ReturnType<typeof setTimeout> | null = null;

export function cancelTokenRefresh(): void {
  if (timer !== null) clearTimeout(timer);
  timer = null;
}

/** Sets the one refresh timer from the stored token's expiry; a token already due gets none. */
export function scheduleTokenRefresh(): void {
  cancelTokenRefresh();
  const exp = readTokenExpiry(getToken());
  if (exp === null) return;
  const delay = exp * 1000 - Date.now() - REFRESH_LEAD_MS;
  if (delay <= 0) return;
  // A far expiry is checked again when the capped timer fires.
  const capped = delay > LONGEST_TIMER_MS;
  timer = setTimeout(
    () => {
      timer = null;
      if (capped) scheduleTokenRefresh();
      else void refreshToken();
    },
    Math.min(delay, LONGEST_TIMER_MS),
  );
}

/** Refreshes a stored token whose expiry is unreadable or less than the lead time away. */
export function refreshIfDue(): void {
  const token = getToken();
  if (!token) return;
  const exp = readTokenExpiry(token);
  if (exp === null || exp * 1000 - Date.now() < REFRESH_LEAD_MS) void refreshToken();
}
