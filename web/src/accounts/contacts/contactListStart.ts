import { startQuery } from "../../foundation/navigation/startData";
import { listSearchSchema } from "../../foundation/table/listSearchSchema";
import { listParamsOf, type ListPageDefaults } from "../../foundation/table/useListPage";
import { contactListQuery } from "../api/contacts";

/** The contacts list's sort and searched fields while the address names none. */
export const contactListDefaults: ListPageDefaults = { sort: "lastName", scopes: ["nameEmail"] };

/**
 * Asks for the contacts list's page as the page will, so that the answer comes beside the
 * page's code rather than after it; the page reads it under the same key.
 */
export function startContactList(search: Record<string, unknown>): Promise<void> {
  return startQuery(contactListQuery(listParamsOf(listSearchSchema.parse(search), contactListDefaults)));
}
