import { useParams, useSearch } from "@tanstack/react-router";
import type { TimesheetInvoiceRequest } from "../api/documents";
import { hasParentDocumentType, type DocumentType } from "../../shared/documents/documentTypes";
import { DocumentEditor } from "../editor/page/DocumentEditor";
import { SourceDocumentPicker } from "./SourceDocumentPicker";

/** The hours prefill only when both the hours and their grouping are given. */
export function timesheetRequest(search: {
  timesheetIds?: string;
  grouping?: string;
  details?: string;
}): TimesheetInvoiceRequest | null {
  if (!search.timesheetIds || !search.grouping) return null;
  return { timesheetIds: search.timesheetIds, grouping: search.grouping, details: search.details ?? null };
}

/** A new document: the source picker for the types raised against issued parents, else the editor. */
export function DocumentCreatePage() {
  const { type } = useParams({ from: "/documents/$type/create" });
  const search = useSearch({ from: "/documents/$type/create" });
  const documentType = type as DocumentType;
  if (hasParentDocumentType(documentType))
    return <SourceDocumentPicker key={documentType} documentType={documentType} />;
  return (
    <DocumentEditor
      key={documentType}
      documentType={documentType}
      bankStatementLineId={search.bankStatementLineId ?? null}
      from={search.from ?? null}
      relatedId={search.relatedId ?? null}
      timesheetInvoice={timesheetRequest(search)}
    />
  );
}
