/**
 * The claims of a JWT's payload, read without checking the signature: the service checks it,
 * the client only wants the expiry and the user name. Any decoding failure gives an empty object.
 */
export function decodeJwtPayload(token: string): Record<string, unknown> {
  const part = token.split(".")[1];
  if (!part) return {};
  try {
    const base64 = part.replace(/-/g, "+").replace(/_/g, "/");
    const padded = base64 + "=".repeat((4 - (base64.length % 4)) % 4);
    const binary = atob(padded);
    const bytes = Uint8Array.from(binary, (char) => char.charCodeAt(0));
    const payload: unknown = JSON.parse(new TextDecoder().decode(bytes));
    return payload !== null && typeof payload === "object" && !Array.isArray(payload)
      ? (payload as Record<string, unknown>)
      : {};
  } catch {
    return {};
  }
}

/** The token's `exp` claim in seconds since the epoch, or null when it cannot be read. */
export function readTokenExpiry(token: string | null): number | null {
  if (!token) return null;
  const exp = decodeJwtPayload(token).exp;
  return typeof exp === "number" && Number.isFinite(exp) ? exp : null;
}

/** The token's `username` claim, or null. */
export function readTokenUsername(token: string | null): string | null {
  if (!token) return null;
  const username = decodeJwtPayload(token).username;
  return typeof username === "string" ? username : null;
}
