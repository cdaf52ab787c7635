import type { UserSettings } from "../../foundation/preferences/userSettingsSchema";
import { parseSortSetting } from "../../foundation/session/sortSetting";
import { listParamsOf, type ListPageDefaults } from "../../foundation/table/useListPage";
import type { AccountListSearch } from "../accountListSearch";
import type { AccountListParams } from "../api/accountRecords";

/** The list's sort while the address names none: the user's `sortAccountBy`, else the name. */
export function accountListDefaults(settings: UserSettings | null): ListPageDefaults {
  const fallback = parseSortSetting(settings?.sortAccountBy) ?? { field: "name", direction: "asc" };
  return { sort: fallback.field, direction: fallback.direction, scopes: ["nameEmail"] };
}

/** What the accounts list asks the service for at this address. */
export function accountListParams(
  search: AccountListSearch,
  settings: UserSettings | null,
): AccountListParams {
  return { ...listParamsOf(search, accountListDefaults(settings)), role: search.role };
}
