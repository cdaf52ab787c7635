import { queryOptions } from "@tanstack/react-query";
import { toApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { parseAnswer } from "../../foundation/api/json";
import { translate } from "../../foundation/i18n/i18n";
import { fileNameFromContentDisposition, saveBlob } from "../../foundation/ui/downloadFile";
import { fetchReport, reportKeys } from "../api/reports";
import { reportAddress, type ReportSearch } from "../model/reportParams";
import {
  draftAnswerSchema,
  gstr1Schema,
  gstr2bCheckSchema,
  gstr3bSchema,
  type DraftDocument,
  type FiledEntry,
  type Gstr2bCheck,
} from "./gstSchemas";

// The GST pages' requests. A failed answer becomes its error through `toApiError` with the
// answer's JSON body, or an empty body when it has none.

async function failure(response: Response, fallback?: string): Promise<Error> {
  const body: unknown = await response.json().catch(() => ({}));
  return toApiError(response, body, fallback);
}

export const gstr1Query = (search: ReportSearch) =>
  queryOptions({
    queryKey: reportKeys.one("gstr-1", search),
    queryFn: async () => parseAnswer(gstr1Schema, await fetchReport("gstr-1", search, { gst: true }), 200),
  });

export const gstr3bQuery = (search: ReportSearch) =>
  queryOptions({
    queryKey: reportKeys.one("gstr-3b", search),
    queryFn: async () => parseAnswer(gstr3bSchema, await fetchReport("gstr-3b", search, { gst: true }), 200),
  });

export type ReturnName = "gstr-1" | "gstr-3b";
export type ReturnFormat = "json" | "xlsx";

/** Downloads a return for the portal's offline utility, saved as gstr1.json, gstr3b.xlsx …. */
export async function downloadReturn(
  name: ReturnName,
  format: ReturnFormat,
  search: ReportSearch,
): Promise<void> {
  const response = await apiFetch(reportAddress(`/api/v1/report/${name}`, { ...search, format }));
  if (!response.ok) throw await failure(response);
  const fallback = `${name.replace("-", "")}.${format}`;
  saveBlob(
    await response.blob(),
    fileNameFromContentDisposition(response.headers.get("Content-Disposition")) ?? fallback,
  );
}

function fileForm(file: File): FormData {
  const form = new FormData();
  form.append("file", file);
  return form;
}

/** Sends the portal's GSTR-2B file to be matched with the books. */
export async function checkGstr2b(file: File): Promise<Gstr2bCheck> {
  const response = await apiFetch("/api/v1/report/gstr-2b/check", { method: "POST", body: fileForm(file) });
  if (!response.ok) {
    throw await failure(
      response,
      translate("message.gstr2b_unreadable", "Could not read this GSTR-2B file."),
    );
  }
  return parseAnswer(gstr2bCheckSchema, await response.json().catch(() => undefined), response.status);
}

/** The check of the same file as a spreadsheet, saved under the month of the file. */
export async function downloadGstr2bSheet(file: File, period: string | null): Promise<void> {
  const response = await apiFetch("/api/v1/report/gstr-2b/check?format=xlsx", {
    method: "POST",
    body: fileForm(file),
  });
  if (!response.ok) {
    throw await failure(
      response,
      translate("message.gstr2b_excel_failed", "Could not build the Excel file."),
    );
  }
  saveBlob(await response.blob(), period ? `gstr-2b-${period}.xlsx` : "gstr-2b-check.xlsx");
}

/** Creates a draft purchase (or note) for a bill a supplier filed. */
export async function createDraftPurchase(entry: FiledEntry, period: string | null): Promise<DraftDocument> {
  const response = await apiFetch("/api/v1/report/gstr-2b/draft-purchase", {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ ...entry, period }),
  });
  if (!response.ok) {
    throw await failure(response, translate("message.gstr2b_draft_failed", "Could not create the draft."));
  }
  return parseAnswer(draftAnswerSchema, await response.json().catch(() => undefined), response.status);
}
