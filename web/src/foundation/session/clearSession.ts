import { resetMeCache } from "./currentUser";
import { clearImpersonation } from "./impersonation";
import { cancelTokenRefresh } from "./refreshSchedule";
import { removeSessionKeys } from "./tokenStorage";

/**
 * Ends the session in this browser profile: the tokens, the remember flag and the company go,
 * the kept user is dropped and no refresh stays scheduled. An impersonation ends with the
 * session, so that the next person signing in here acts as themselves. Language, the user
 * settings and the reference cache stay.
 */
export function clearSession(): void {
  removeSessionKeys();
  clearImpersonation();
  resetMeCache();
  cancelTokenRefresh();
}
