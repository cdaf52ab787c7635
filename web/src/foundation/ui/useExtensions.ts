import { useQuery } from "@tanstack/react-query";
import { readApiError } from "../api/apiError";
import { apiFetch } from "../api/apiFetch";

export type Extension = {
  /** Missing on some records; the toggle address then goes without it. */
  id?: number | string;
  label: string;
  integrationType: string;
  category: string;
  isActive: boolean;
  description?: string | null;
  isValidated?: boolean;
  hasSettingsButton?: boolean;
  settingUrl?: string | null;
  infoUrl?: string | null;
};

export const extensionsQueryKey = ["extensions"] as const;

/** A sorted copy: active extensions first, then module switches (`app`), else the service's order. */
export function sortExtensions(extensions: readonly Extension[]): Extension[] {
  const rank = (extension: Extension) => (extension.isActive ? 0 : extension.category === "app" ? 1 : 2);
  return extensions
    .map((extension, index) => ({ extension, index }))
    .sort((a, b) => rank(a.extension) - rank(b.extension) || a.index - b.index)
    .map(({ extension }) => extension);
}

export async function fetchExtensions(): Promise<Extension[]> {
  const response = await apiFetch("/api/v1/extensions");
  if (!response.ok) throw await readApiError(response);
  const body = (await response.json()) as { integrations?: Extension[] };
  return sortExtensions(body.integrations ?? []);
}

export type UseExtensionsOptions<T> = {
  enabled?: boolean;
  staleTime?: number;
  select?: (extensions: Extension[]) => T;
};

/** The installed extensions, cached under ["extensions"]. */
export function useExtensions<T = Extension[]>({
  enabled = true,
  staleTime,
  select,
}: UseExtensionsOptions<T> = {}) {
  return useQuery({
    queryKey: extensionsQueryKey,
    queryFn: fetchExtensions,
    enabled,
    staleTime,
    select,
  });
}
