import { toApiUrl } from "../api/apiOrigin";
import { loadPage } from "../api/pageNavigation";
import { resetMeCache } from "../session/currentUser";
import { focusAppWindow } from "./desktopHandoffBridge";
import type { PollResult } from "./handoffWatch";
import { clearSignupHandoff, type PendingHandoff } from "./signupHandoff";
import { storeToken } from "../session/storeToken";
import { setRefreshToken } from "../session/tokenStorage";

const jsonHeaders = { "Content-Type": "application/json", Accept: "application/json" };

/**
 * One look at the pending hand-off. When the service says it is ready, the verifier is
 * exchanged for tokens, the app signs in (remembered, with the refresh token the native
 * app needs) and loads its start page with its window brought forward.
 */
export async function pollHandoff(handoff: PendingHandoff, isStopped: () => boolean): Promise<PollResult> {
  const status = await fetch(toApiUrl(`/api/v1/auth/handoff/${encodeURIComponent(handoff.handoffId)}`), {
    headers: { Accept: "application/json" },
  });
  if (!status.ok) return "again";
  const answer = (await status.json()) as { status?: unknown };
  if (answer.status === "expired") return "expired";
  if (answer.status !== "ready" || isStopped()) return "again";

  const exchange = await fetch(toApiUrl("/api/v1/auth/handoff/exchange"), {
    method: "POST",
    headers: jsonHeaders,
    body: JSON.stringify({ handoffId: handoff.handoffId, verifier: handoff.verifier }),
  });
  if (!exchange.ok) return "expired";
  const tokens = (await exchange.json()) as { token?: unknown; refresh_token?: unknown };
  if (typeof tokens.token !== "string" || tokens.token === "") return "expired";
  clearSignupHandoff();
  if (typeof tokens.refresh_token === "string") await setRefreshToken(tokens.refresh_token);
  storeToken(tokens.token, true);
  resetMeCache();
  await focusAppWindow();
  loadPage("/");
  return "done";
}
