import type { StoredColumn } from "./columns";

/** One list's preferences for the signed-in user. */
export type ListSettings = {
  columns: StoredColumn[];
  showTotals: boolean;
  savedFilters: Record<string, unknown>;
};

export const listSettingsStoragePrefix = "list_settings_";

export function defaultListSettings(): ListSettings {
  return { columns: [], showTotals: false, savedFilters: {} };
}

function isPlainObject(value: unknown): value is Record<string, unknown> {
  return value !== null && typeof value === "object" && !Array.isArray(value);
}

/** A record read from storage or the service, with every member in its expected shape. */
export function normaliseListSettings(value: unknown): ListSettings | null {
  if (!isPlainObject(value)) return null;
  const columns = Array.isArray(value.columns)
    ? value.columns
        .filter(
          (entry): entry is Record<string, unknown> => isPlainObject(entry) && typeof entry.key === "string",
        )
        .map((entry) => ({ key: entry.key as string, visible: entry.visible !== false }))
    : [];
  return {
    columns,
    showTotals: value.showTotals === true,
    savedFilters: isPlainObject(value.savedFilters) ? value.savedFilters : {},
  };
}

export function readLocalListSettings(key: string): ListSettings | null {
  try {
    const text = window.localStorage.getItem(listSettingsStoragePrefix + key);
    return text === null ? null : normaliseListSettings(JSON.parse(text));
  } catch {
    return null;
  }
}

export function writeLocalListSettings(key: string, settings: ListSettings): void {
  try {
    window.localStorage.setItem(listSettingsStoragePrefix + key, JSON.stringify(settings));
  } catch {
    // The service copy still gets the change.
  }
}

export function listSettingsPath(key: string): string {
  return `/api/v1/list-settings/${encodeURIComponent(key)}`;
}
