import { notFound } from "@tanstack/react-router";
import { documentTypeToSlug, isDocumentType, slugToDocumentType } from "../shared/documents/documentTypes";

/** Addresses carry the document type in kebab case; pages read the camel-case type. */
export function documentTypeParams<P extends { type: string }>() {
  return {
    parse: (raw: P): P => ({ ...raw, type: slugToDocumentType(raw.type) }),
    stringify: (params: P): P => ({ ...params, type: documentTypeToSlug(params.type) }),
  };
}

/** A document address whose type is not a document type matches nothing. */
export function refuseUnknownDocumentType({ params }: { params: { type: string } }): void {
  if (!isDocumentType(params.type)) throw notFound();
}
