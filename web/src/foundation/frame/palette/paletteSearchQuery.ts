import { queryOptions } from "@tanstack/react-query";
import { apiFetch } from "../../api/apiFetch";
import type { PaletteSearch } from "./paletteSearches";

/** One of the palette's service searches; a failed or non-OK answer is an empty list. */
export function paletteSearchQuery(search: PaletteSearch, term: string, open: boolean) {
  return queryOptions({
    queryKey: [`cmdk-${search.kind}`, term],
    queryFn: async (): Promise<unknown[]> => {
      try {
        const response = await apiFetch(`${search.address}${encodeURIComponent(term)}`);
        if (!response.ok) return [];
        const body: unknown = await response.json();
        return Array.isArray(body) ? body : [];
      } catch {
        return [];
      }
    },
    enabled: open && term.length >= 2,
    staleTime: 30_000,
  });
}
