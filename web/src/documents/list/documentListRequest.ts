// What a document list asks the service for, and how table changes are written to the address.

import type { SortSetting } from "../../foundation/session/sortSetting";
import type { ListParams } from "../../foundation/table/columnTypes";
import { listSearchDefaults } from "../../foundation/table/listSearchSchema";
import type { DocumentQuickFilter, RecurringStatus } from "../documentSearch";

/** The address's list keys, as the route's search schema gives them. */
export type DocumentListSearch = {
  page: number;
  pageSize: number;
  sort?: string;
  direction?: "asc" | "desc";
  search: string;
  searchFields?: string[];
  filters?: string;
  quickFilter?: DocumentQuickFilter;
  recurringStatus?: RecurringStatus;
};

/** The list's effective sort, direction and page size. */
export type EffectiveListParams = { sort: string; direction: "asc" | "desc"; pageSize: number };

export const defaultDocumentSort = "documentNumber";
export const defaultDocumentScope = "numberAccount";
export const maxExportSelection = 150;

/** The address's sort, else the user's `sortDocumentBy`, else the number, descending. */
export function effectiveListParams(
  search: Pick<DocumentListSearch, "sort" | "direction" | "pageSize">,
  hasPageSize: boolean,
  setting: SortSetting | null,
  storedPageSize: number,
): EffectiveListParams {
  return {
    sort: search.sort ?? setting?.field ?? defaultDocumentSort,
    direction: search.direction ?? setting?.direction ?? "desc",
    pageSize: hasPageSize ? search.pageSize : storedPageSize,
  };
}

/** The key under which a document list keeps its settings and the rows per page its user chose. */
export const documentListPageKey = (type: string) => `documents-${type}`;

/** The list's request as its page sends it: the effective parameters, the searched fields and the query. */
export function documentListRequest(
  type: string,
  search: DocumentListSearch,
  setting: SortSetting | null,
  storedPageSize: number,
): { hasPageSize: boolean; effective: EffectiveListParams; scopeFields: string[]; query: string } {
  const hasPageSize = search.pageSize !== listSearchDefaults.pageSize;
  const effective = effectiveListParams(search, hasPageSize, setting, storedPageSize);
  const selected =
    search.searchFields && search.searchFields.length > 0 ? search.searchFields : [defaultDocumentScope];
  const scopeFields = search.search.trim() !== "" ? selected : [];
  return {
    hasPageSize,
    effective,
    scopeFields,
    query: documentListQuery(type, search, effective, scopeFields, hasPageSize),
  };
}

/** The list request's query, its keys in the service's order; optional keys only when set. */
export function documentListQuery(
  type: string,
  search: DocumentListSearch,
  effective: EffectiveListParams,
  scopeFields: string[],
  hasPageSize: boolean,
): string {
  const entries: Array<[string, string]> = [
    ["documentType", type],
    ["page", String(search.page)],
    ["sort", effective.sort],
    ["direction", effective.direction],
    ["search", search.search],
  ];
  if (search.recurringStatus) entries.push(["recurringStatus", search.recurringStatus]);
  if (search.quickFilter) entries.push(["quickFilter", search.quickFilter]);
  if (hasPageSize || effective.pageSize !== listSearchDefaults.pageSize) {
    entries.push(["pageSize", String(effective.pageSize)]);
  }
  if (scopeFields.length > 0) entries.push(["searchField", scopeFields.join(",")]);
  if (search.filters) entries.push(["filters", search.filters]);
  return new URLSearchParams(entries).toString();
}

/** The totals request's query: the list's filters without paging, sorting or the recurring chip. */
export function documentTotalsQuery(type: string, search: DocumentListSearch, scopeFields: string[]): string {
  const entries: Array<[string, string]> = [
    ["documentType", type],
    ["search", search.search],
  ];
  if (search.quickFilter) entries.push(["quickFilter", search.quickFilter]);
  if (scopeFields.length > 0) entries.push(["searchField", scopeFields.join(",")]);
  if (search.filters) entries.push(["filters", search.filters]);
  return new URLSearchParams(entries).toString();
}

/**
 * The list export's query: the totals' filters and the recurring chip, so that the file holds
 * the rows the screen shows; Excel puts `format` after the type.
 */
export function documentExportQuery(
  type: string,
  search: DocumentListSearch,
  scopeFields: string[],
  format: "csv" | "xlsx",
): string {
  const params = new URLSearchParams(documentTotalsQuery(type, search, scopeFields));
  const entries = [...params.entries()];
  if (format === "xlsx") entries.splice(1, 0, ["format", "xlsx"]);
  if (search.recurringStatus) entries.push(["recurringStatus", search.recurringStatus]);
  return new URLSearchParams(entries).toString();
}

/** The selection export's query. */
export function selectionExportQuery(
  type: string,
  ids: Array<string | number>,
  format: "csv" | "xlsx",
): string {
  return `documentType=${encodeURIComponent(type)}${format === "xlsx" ? "&format=xlsx" : ""}&ids=${ids.join(",")}`;
}

/** The address after a table change; keys the table does not report stay. */
export function searchAfterTableChange(
  previous: DocumentListSearch,
  params: Omit<Partial<ListParams>, "page"> & { page: number | string },
  effective: EffectiveListParams,
): DocumentListSearch {
  const next: DocumentListSearch = {
    ...previous,
    page: typeof params.page === "number" ? params.page : Number.parseInt(params.page, 10),
    sort: params.sort || effective.sort,
    direction: params.direction === "desc" ? "desc" : "asc",
    search: params.search ?? previous.search,
    pageSize: params.pageSize ?? effective.pageSize,
  };
  if (params.filters !== undefined) {
    if (params.filters === "") delete next.filters;
    else next.filters = params.filters;
  }
  return next;
}
