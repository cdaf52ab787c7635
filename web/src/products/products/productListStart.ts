import { startQuery } from "../../foundation/navigation/startData";
import { getUserSettings, loadUserSettings } from "../../foundation/preferences/userSettings";
import type { UserSettings } from "../../foundation/preferences/userSettingsSchema";
import { parseSortSetting } from "../../foundation/session/sortSetting";
import { listSearchSchema, type ListSearch } from "../../foundation/table/listSearchSchema";
import { listSortOf, type ListPageDefaults } from "../../foundation/table/useListPage";
import { productsQuery, type ProductListParams } from "../api/products";

/** The list's sort while the address names none: the user's `sortProductBy`, else the name. */
export function productListDefaults(settings: UserSettings | null): ListPageDefaults {
  const fallback = parseSortSetting(settings?.sortProductBy) ?? { field: "name", direction: "asc" };
  return { sort: fallback.field, direction: fallback.direction };
}

/** What the product list asks the service for at this address. */
export function productListParams(search: ListSearch, settings: UserSettings | null): ProductListParams {
  return {
    page: search.page,
    pageSize: search.pageSize,
    ...listSortOf(search, productListDefaults(settings)),
    search: search.search,
    filters: search.filters,
  };
}

/**
 * Asks for the product list's page as the page will, so that the answer comes beside the
 * page's code rather than after it; the page reads it under the same key.
 */
export async function startProductList(search: Record<string, unknown>): Promise<void> {
  // Loaded settings are read at once, so that the request goes out before the page draws.
  const settings = getUserSettings() ?? (await loadUserSettings());
  await startQuery(productsQuery(productListParams(listSearchSchema.parse(search), settings)));
}
