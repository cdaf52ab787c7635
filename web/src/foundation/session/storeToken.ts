import { scheduleTokenRefresh } from "./refreshSchedule";
import { writeToken } from "./tokenStorage";

/** Stores a new access token and times its refresh from its expiry. */
export function storeToken(token: string, remember = true): void {
  writeToken(token, remember);
  scheduleTokenRefresh();
}
