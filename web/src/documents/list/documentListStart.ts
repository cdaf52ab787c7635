import { startQuery } from "../../foundation/navigation/startData";
import { getUserSettings, loadUserSettings } from "../../foundation/preferences/userSettings";
import { parseSortSetting } from "../../foundation/session/sortSetting";
import { getListPageSize } from "../../foundation/table/pageSize";
import { isDocumentType, slugToDocumentType } from "../../shared/documents/documentTypes";
import { documentListQueryOptions } from "../api/documentList";
import { documentListSearch } from "../documentSearch";
import { documentListPageKey, documentListRequest } from "./documentListRequest";

/**
 * Asks for a document list's page as its page will, so that the answer comes beside the
 * page's code rather than after it; the page reads it under the same key.
 */
export async function startDocumentList(slug: string, search: Record<string, unknown>): Promise<void> {
  const type = slugToDocumentType(slug);
  if (!isDocumentType(type)) return;
  // Loaded settings are read at once, so that the request goes out before the page draws.
  const settings = getUserSettings() ?? (await loadUserSettings());
  const { query } = documentListRequest(
    type,
    documentListSearch.parse(search),
    parseSortSetting(settings?.sortDocumentBy),
    getListPageSize(documentListPageKey(type)),
  );
  await startQuery(documentListQueryOptions(query));
}
