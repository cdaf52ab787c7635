import { getUserSettings } from "../preferences/userSettings";

export const pageSizeOptions = [10, 25, 50, 100] as const;

export const pageSizeStoragePrefix = "dt_pagesize_";

function isPageSize(value: unknown): value is number {
  return typeof value === "number" && (pageSizeOptions as readonly number[]).includes(value);
}

function readNumber(value: unknown): number | null {
  if (typeof value === "number") return value;
  if (typeof value === "string" && /^\d+$/.test(value.trim())) return Number(value.trim());
  return null;
}

/**
 * The page size of a list: the stored one when it is one of the sizes, else the user's
 * rows-per-table setting when it is one, else the default.
 */
export function getListPageSize(
  key: string | undefined,
  fallback = 25,
  rowsPerTable: unknown = getUserSettings()?.rowsPerTable,
): number {
  if (key) {
    let stored: string | null = null;
    try {
      stored = window.localStorage.getItem(pageSizeStoragePrefix + key);
    } catch {
      stored = null;
    }
    const size = readNumber(stored);
    if (isPageSize(size)) return size;
  }
  const setting = readNumber(rowsPerTable);
  if (isPageSize(setting)) return setting;
  return fallback;
}

export function storeListPageSize(key: string, size: number): void {
  try {
    window.localStorage.setItem(pageSizeStoragePrefix + key, String(size));
  } catch {
    // The size then holds for this page only.
  }
}
