import { toApiUrl } from "../api/apiOrigin";
import { clearSession } from "./clearSession";
import { forgetReturnPath } from "./returnPath";
import { sessionTimeoutSignal } from "../api/requestTimeout";

/** Tells the service the session ends (its answer does not matter), then clears it here. */
export async function logout(): Promise<void> {
  try {
    await fetch(toApiUrl("/api/security/logout"), {
      method: "POST",
      headers: { Accept: "application/json" },
      credentials: "include",
      signal: sessionTimeoutSignal(),
    });
  } catch {
    // The session ends here whatever the service says.
  }
  clearSession();
  // Whoever signs in next starts afresh.
  forgetReturnPath();
}
