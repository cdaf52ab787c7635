import { queryOptions, useQuery } from "@tanstack/react-query";
import { readApiError, toApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import type { ReportAnswer } from "../model/answerPaths";
import { reportAddress, reportParams, type ReportSearch } from "../model/reportParams";

export const reportKeys = {
  all: ["report"] as const,
  one: (name: string, search: ReportSearch) => ["report", name, reportParams(search)] as const,
};

export type ReportRequest = {
  /** The address when it is not /api/v1/report/<name>. */
  path?: string;
  /** GST pages read the error from the answer's JSON body, or an empty body. */
  gst?: boolean;
};

export async function fetchReport(
  name: string,
  search: ReportSearch,
  request: ReportRequest = {},
): Promise<ReportAnswer> {
  const response = await apiFetch(reportAddress(request.path ?? `/api/v1/report/${name}`, search));
  if (!response.ok) {
    if (!request.gst) throw await readApiError(response);
    const body: unknown = await response.json().catch(() => ({}));
    throw toApiError(response, body);
  }
  const body: unknown = await response.json();
  return body !== null && typeof body === "object" ? (body as ReportAnswer) : { rows: body };
}

export const reportQuery = (name: string, search: ReportSearch, request: ReportRequest = {}) =>
  queryOptions({
    queryKey: reportKeys.one(name, search),
    queryFn: () => fetchReport(name, search, request),
  });

/** One report's answer for a set of parameters; each set is cached on its own. */
export function useReportQuery(name: string, search: ReportSearch, request: ReportRequest = {}) {
  return useQuery(reportQuery(name, search, request));
}
