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
 * Asks for a list's settings as its table will, when the table would otherwise wait for them
 * (no copy on this device), so that they come beside the list's page rather than after its first
 * render. A failure is the table's to show.
 */
export function startListSettings(key: string): Promise<unknown> {
  if (readLocalListSettings(key) !== null) return Promise.resolve();
  return queryClient.prefetchQuery({
    queryKey: listSettingsQueryKey(key),
    queryFn: () => fetchListSettings(key),
  });
}
