/**
 * What service requests need from the session: who is signed in, for which company and
 * in which language, the impersonation, and how to renew or end the session. The session
 * installs it at start, so the api layer never imports the session.
 */
export type ApiSession = {
  token: () => string | null;
  companyId: () => string | null;
  locale: () => string | null;
  withImpersonation: (path: string) => string;
  /** Renews the access token; true when a new one is stored. */
  refresh: () => Promise<boolean>;
  /** Ends the session in this browser profile. */
  end: () => void;
};

const signedOut: ApiSession = {
  token: () => null,
  companyId: () => null,
  locale: () => null,
  withImpersonation: (path) => path,
  refresh: () => Promise.resolve(false),
  end: () => {},
};

let installed: ApiSession = signedOut;

export function installApiSession(session: ApiSession): void {
  installed = session;
}

export function apiSession(): ApiSession {
  return installed;
}
