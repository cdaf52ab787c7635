import type { ListSearch } from "./listSearchSchema";

/** The query text of a list request: the list parameters, the scoped fields and the page's own keys. */
export function listRequestQuery(
  search: ListSearch,
  scopedFields: string[],
  extra: Record<string, string | number | undefined> = {},
): string {
  const params = new URLSearchParams();
  params.set("page", String(search.page));
  params.set("pageSize", String(search.pageSize));
  if (search.sort) params.set("sort", search.sort);
  if (search.direction) params.set("direction", search.direction);
  params.set("search", search.search);
  if (scopedFields.length > 0) params.set("searchField", scopedFields.join(","));
  if (search.filters) params.set("filters", search.filters);
  for (const [key, value] of Object.entries(extra)) if (value !== undefined) params.set(key, String(value));
  return params.toString();
}

/** The address update for reported list parameters: every value, and no filters parameter when empty. */
export function searchFromParams<T extends { filters?: string }>(
  params: T,
): Omit<T, "filters"> & { filters?: string } {
  const { filters, ...rest } = params;
  return filters ? { ...rest, filters } : { ...rest, filters: undefined };
}
