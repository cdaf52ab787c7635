const MINUTE = 60_000;
const DAY = 24 * 60 * MINUTE;

export type CacheWindows = { fresh: number; maxAge: number };

const STANDARD: CacheWindows = { fresh: 15 * MINUTE, maxAge: 14 * DAY };
const DIRECTORY: CacheWindows = { fresh: 60 * MINUTE, maxAge: 365 * DAY };

export const FORM_CONFIG_PATH = "/api/v1/documents/form-config";

/** Path prefixes whose reads are kept per company, with how long they are fresh and kept. */
export const cachedReferencePaths: ReadonlyArray<readonly [prefix: string, windows: CacheWindows]> = [
  [FORM_CONFIG_PATH, STANDARD],
  ["/api/v1/tax-codes", STANDARD],
  ["/api/v1/units", STANDARD],
  ["/api/v1/ledger-accounts", STANDARD],
  ["/api/v1/payment-terms", STANDARD],
  ["/api/v1/delivery-terms", STANDARD],
  ["/api/v1/document-terms", STANDARD],
  ["/api/v1/gst/hsn-directory", DIRECTORY],
];

/** Kinds the reference sync reports, and the exact paths whose entries each one removes. */
export const referenceKindPaths: Readonly<Record<string, readonly string[]>> = {
  taxCodes: ["/api/v1/tax-codes"],
  units: ["/api/v1/units"],
  ledgerAccounts: ["/api/v1/ledger-accounts"],
  paymentTerms: ["/api/v1/payment-terms"],
  deliveryTerms: ["/api/v1/delivery-terms"],
  documentTerms: ["/api/v1/document-terms"],
};

function withoutQuery(path: string): string {
  const at = path.indexOf("?");
  return at === -1 ? path : path.slice(0, at);
}

function windowsEntry(path: string): CacheWindows | undefined {
  const bare = withoutQuery(path);
  return cachedReferencePaths.find(([prefix]) => bare.startsWith(prefix))?.[1];
}

/** A plain prefix test on the part before "?", so sub-paths are cached too. */
export function isCachedReferencePath(path: string): boolean {
  return windowsEntry(path) !== undefined;
}

/** How long the path's entries are fresh and kept, in milliseconds; null for other paths. */
export function referenceCacheWindows(path: string): CacheWindows | null {
  return windowsEntry(path) ?? null;
}

/** The key of a company's entry for a path exactly as the caller wrote it. */
export function referenceEntryKey(ownerId: string, path: string): string {
  return `${ownerId}::${path}`;
}
