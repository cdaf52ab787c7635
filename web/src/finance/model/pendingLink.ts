/** The session-storage key of a bank connection whose provider dialog is open. */
export const pendingLinkKey = "kestrane.plaidLink";

/** A bank connection in progress: the dialog's link token and the connection it logs in again, if any. */
export type PendingLink = { linkToken: string; reconnectId: string | null };

/** The stored pending link; a value that does not parse or lacks a text link token counts as absent. */
export function readPendingLink(stored: string | null): PendingLink | null {
  if (stored === null) return null;
  let value: unknown;
  try {
    value = JSON.parse(stored);
  } catch {
    return null;
  }
  if (typeof value !== "object" || value === null) return null;
  const { linkToken, reconnectId } = value as Record<string, unknown>;
  if (typeof linkToken !== "string" || linkToken === "") return null;
  const reconnect =
    typeof reconnectId === "string" || typeof reconnectId === "number" ? String(reconnectId) : null;
  return { linkToken, reconnectId: reconnect };
}

/** The provider's script address from the build setting: https only, or plain http on this machine
 * (where the local stand-in serves it). Anything else gives null and nothing is loaded. */
export function linkScriptAddress(configured: string | null | undefined): string | null {
  if (!configured) return null;
  let url: URL;
  try {
    url = new URL(configured);
  } catch {
    return null;
  }
  if (url.username !== "" || url.password !== "") return null;
  if (url.protocol === "https:") return url.href;
  const loopback = ["127.0.0.1", "localhost", "[::1]"].includes(url.hostname);
  return url.protocol === "http:" && loopback ? url.href : null;
}
