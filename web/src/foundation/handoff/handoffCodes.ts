/** Standard base64 with '+' → '-', '/' → '_' and no '=' fill. */
export function base64Url(bytes: Uint8Array): string {
  let binary = "";
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

/** 32 random bytes from the platform's cryptographic generator, base64url: 43 characters. */
export function makeVerifier(): string {
  return base64Url(crypto.getRandomValues(new Uint8Array(32)));
}

/** The SHA-256 of the verifier's UTF-8 text, base64url: 43 characters. */
export async function challengeFor(verifier: string): Promise<string> {
  const digest = await crypto.subtle.digest("SHA-256", new TextEncoder().encode(verifier));
  return base64Url(new Uint8Array(digest));
}

export const HANDOFF_SCHEME = "kestrane";
const HANDOFF_PATH = "auth/handoff";

/** The application's link that tells the desktop app about a hand-off. */
export function handoffDeepLink(handoffId?: string | null): string {
  const base = `${HANDOFF_SCHEME}://${HANDOFF_PATH}`;
  return handoffId ? `${base}?id=${encodeURIComponent(handoffId)}` : base;
}

/** The hand-off a link names ({handoffId: null} when it names none); null for any other link. */
export function parseHandoffDeepLink(link: string): { handoffId: string | null } | null {
  let url: URL;
  try {
    url = new URL(link);
  } catch {
    return null;
  }
  if (url.protocol !== `${HANDOFF_SCHEME}:`) return null;
  const place = `${url.host}${url.pathname}`.replace(/\/+$/, "");
  if (place !== HANDOFF_PATH) return null;
  const id = url.searchParams.get("id");
  return { handoffId: id === null || id === "" ? null : id };
}
