import { startQuery } from "../../foundation/navigation/startData";
import { getUserSettings, loadUserSettings } from "../../foundation/preferences/userSettings";
import { accountListSearch } from "../accountListSearch";
import { accountListQuery } from "../api/accountRecords";
import { accountListParams } from "./accountListRequest";

/**
 * Asks for the accounts list's page as the page will, so that the answer comes beside the
 * page's code rather than after it; the page reads it under the same key.
 */
export async function startAccountList(search: Record<string, unknown>): Promise<void> {
  // Loaded settings are read at once, so that the request goes out before the page draws.
  const settings = getUserSettings() ?? (await loadUserSettings());
  await startQuery(accountListQuery(accountListParams(accountListSearch.parse(search), settings)));
}
