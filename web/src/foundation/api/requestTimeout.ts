/** Session calls give up after 12 s. */
export const SESSION_REQUEST_TIMEOUT_MS = 12_000;

export function sessionTimeoutSignal(): AbortSignal {
  return AbortSignal.timeout(SESSION_REQUEST_TIMEOUT_MS);
}
