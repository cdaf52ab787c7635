import { queryClient } from "../api/queryClient";
import { apiFetch } from "../api/apiFetch";
import { readApiError } from "../api/apiError";
import {
  defaultListSettings,
  listSettingsPath,
  normaliseListSettings,
  readLocalListSettings,
  type ListSettings,
} from "./listSettings";

export function listSettingsQueryKey(key: string) {
  return ["list-settings", key] as const;
}

export async function fetchListSettings(key: string): Promise<ListSettings> {
  const response = await apiFetch(listSettingsPath(key));
  if (!response.ok) throw await readApiError(response);
  const body = (await response.json()) as { settings?: unknown };
  return normaliseListSettings(body.settings) ?? defaultListSettings();
}

/**
 * Asks for a list's settings as its table will, where this device holds no copy for the table to
 * show at once, so that they come beside the list's rows rather than after its first render. A
 * failure is the table's to show: it asks again.
 */
export function startListSettings(key: string): Promise<void> {
  if (readLocalListSettings(key) !== null) return Promise.resolve();
  return queryClient.prefetchQuery({
    queryKey: listSettingsQueryKey(key),
    queryFn: () => fetchListSettings(key),
  });
}
