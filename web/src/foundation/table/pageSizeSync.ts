// List keys whose page size has been brought in line with the stored one during this page load.
const synced = new Set<string>();

/** True the first time a list key asks during this page load; tables without a key share the empty key. */
export function claimPageSizeSync(key: string | undefined): boolean {
  const claim = key ?? "";
  if (synced.has(claim)) return false;
  synced.add(claim);
  return true;
}
