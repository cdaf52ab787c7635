import { resetMeCache } from "./currentUser";
import { cancelTokenRefresh } from "./refreshSchedule";
import { removeSessionKeys } from "./tokenStorage";

/**
 * Ends the session in this browser profile: the tokens, the remember flag and the company go,
 * the kept user is dropped and no refresh stays scheduled. Language, impersonation, the user
 * settings and the reference cache stay.
 */
export function clearSession(): void {
  removeSessionKeys();
  resetMeCache();
  cancelTokenRefresh();
}
