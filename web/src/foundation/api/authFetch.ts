import { isApiAddress, toApiUrl } from "./apiOrigin";
import { apiSession } from "./apiSession";
import { buildHeaders } from "./buildHeaders";
import { observeClientBuild } from "./clientBuildGate";
import { currentPath, loadPage } from "./pageNavigation";

const EMAIL_CONFIRMATION_ERROR = "Email confirmation required.";
const VERIFY_PATH = "/onboarding/verify";
const LOGIN_PATH = "/auth/login";

async function isEmailConfirmationRequired(response: Response): Promise<boolean> {
  try {
    const body: unknown = await response.clone().json();
    return (
      body !== null &&
      typeof body === "object" &&
      (body as Record<string, unknown>).error === EMAIL_CONFIRMATION_ERROR
    );
  } catch {
    return false;
  }
}

function sendToVerification(): void {
  if (currentPath() !== VERIFY_PATH) loadPage(VERIFY_PATH);
}

/**
 * A service request with the standard headers and the impersonation parameter. A 401 is
 * cured by one token refresh and one repeat; when that fails the session ends. A 401 to a
 * token that has been renewed since the request went out (another request's refresh ended
 * before this answer came, or a sign-in elsewhere stored a new one while this refresh failed)
 * is cured by the repeat alone: concurrent requests share one refresh however their answers
 * are spread, and a failed refresh never removes a session newer than the refused token.
 * An address on any other origin (a picture or attachment the service points to) is fetched
 * plainly: no token, company, cookies or impersonation go there, and its 401 ends nothing.
 */
export async function authFetch(path: string, init: RequestInit = {}): Promise<Response> {
  if (!isApiAddress(toApiUrl(path))) {
    return fetch(toApiUrl(path), { ...init, credentials: "omit" });
  }
  const session = apiSession();
  const url = toApiUrl(session.withImpersonation(path));
  const sentWith = session.token();
  const first = await fetch(url, { ...init, headers: buildHeaders(init) });
  observeClientBuild(first);
  if (first.status !== 401) return first;

  if (await isEmailConfirmationRequired(first)) {
    sendToVerification();
    return first;
  }
  // A token stored since the request went out: another request's refresh, or a sign-in in
  // another tab or window while this one's refresh failed. Ending the session then would
  // remove that newer session, so the request is repeated with it instead.
  const renewed = () => {
    const current = session.token();
    return current !== null && current !== sentWith;
  };
  if (renewed() || (await session.refresh()) || renewed()) {
    const second = await fetch(url, { ...init, headers: buildHeaders(init) });
    if (second.status !== 401) return second;
    if (await isEmailConfirmationRequired(second)) {
      sendToVerification();
      return second;
    }
  }
  session.end();
  loadPage(LOGIN_PATH);
  throw new Error("Unauthorized");
}
