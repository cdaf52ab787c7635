import { useQuery } from "@tanstack/react-query";
import { apiFetch } from "../../api/apiFetch";

/** One of the palette's service searches; a failed or non-OK answer is an empty list. */
export function usePaletteSearch<T>(
  kind: "accounts" | "products" | "documents",
  address: string,
  term: string,
  open: boolean,
) {
  return useQuery({
    queryKey: [`cmdk-${kind}`, term],
    queryFn: async (): Promise<T[]> => {
      try {
        const response = await apiFetch(`${address}${encodeURIComponent(term)}`);
        if (!response.ok) return [];
        const body: unknown = await response.json();
        return Array.isArray(body) ? (body as T[]) : [];
      } catch {
        return [];
      }
    },
    enabled: open && term.length >= 2,
    staleTime: 30_000,
  });
}
