import { brand } from "../../brands/brand";
import { isDesktopShell } from "../../foundation/desktop/shellDetection";
import { trimTrailingSlashes } from "../../foundation/navigation/publicPaths";

/** A till host is one whose first host-name label is "till" or "pos". */
export function isTillHost(host: string = window.location.hostname): boolean {
  const first = host.toLowerCase().split(".")[0];
  return first === "till" || first === "pos";
}

/** On a till host, points the page's web-manifest link to the till's manifest. */
export function applyTillManifest(doc: Document = document, host: string = window.location.hostname): void {
  if (!isTillHost(host)) return;
  doc.querySelector<HTMLLinkElement>('link[rel="manifest"]')?.setAttribute("href", "/app/till.webmanifest");
}

const loopbackHosts = new Set(["127.0.0.1", "localhost", "[::1]"]);

function isLoopback(address: string): boolean {
  try {
    return loopbackHosts.has(new URL(address).hostname);
  } catch {
    return false;
  }
}

/**
 * Where till pages live: in place inside the desktop app; in place on a local run, whose brand
 * points the till at the local client (served on this machine, on whichever port); else on the
 * brand's till host. A page served elsewhere never takes a local till address as its own.
 */
export function tillBaseFor(desktop: boolean, tillUrl: string, pageOrigin: string): string {
  const base = tillUrl.replace(/\/+$/, "");
  return desktop || (isLoopback(base) && isLoopback(pageOrigin)) ? "" : base;
}

export const tillBaseUrl: string = tillBaseFor(
  isDesktopShell(),
  brand.tillUrl,
  typeof window === "undefined" ? "" : window.location.origin,
);

export function isTillPath(path: string): boolean {
  const normalized = path === "" ? "/" : trimTrailingSlashes(path);
  return normalized === "/pos/till" || normalized === "/pos/display";
}

/** The till host's address for a till page opened on the application host; null to stay. */
export function tillRedirectUrl(
  host: string,
  path: string,
  search: string,
  base: string = tillBaseUrl,
): string | null {
  if (base === "" || isTillHost(host) || !isTillPath(path)) return null;
  return `${base}${path}${search}`;
}

/** The link a register shows (also as a QR code) to pair a device with a code. */
export function tillPairingLink(base: string, code: string): string {
  return `${base}/pos/till#pair=${encodeURIComponent(code)}`;
}

// The code must end where its value ends: a longer value is malformed, not cut short.
const pairingPattern = /(?:^#|&)pair=([A-Za-z0-9-]{4,20})(?=&|$)/;

/** Reads the pairing code from a fragment; null when it carries none or a malformed one. */
export function parsePairingFragment(hash: string): string | null {
  const found = pairingPattern.exec(hash);
  return found?.[1] ? found[1].toUpperCase() : null;
}

let pairingCode: { value: string | null } | null = null;

/**
 * The pairing code of the address the page was opened with, read once: the
 * fragment is then removed so that a reload does not pair again.
 */
export function takePairingCode(): string | null {
  if (pairingCode) return pairingCode.value;
  const value = parsePairingFragment(window.location.hash);
  if (value !== null) {
    const { pathname, search } = window.location;
    window.history.replaceState(window.history.state, "", `${pathname}${search}`);
  }
  pairingCode = { value };
  return value;
}
