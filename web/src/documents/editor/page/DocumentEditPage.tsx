import { useNavigate, useParams, useSearch } from "@tanstack/react-router";
import { useCallback } from "react";
import type { DocumentType } from "../../../shared/documents/documentTypes";
import { DocumentEditor } from "./DocumentEditor";

/** An existing document, with the follow-up its address asks for. */
export function DocumentEditPage() {
  const { type, id } = useParams({ from: "/documents/$type/edit/$id" });
  const { then } = useSearch({ from: "/documents/$type/edit/$id" });
  const navigate = useNavigate();
  const onFollowUpHandled = useCallback(() => {
    void navigate({ to: "/documents/$type/edit/$id", params: { type, id }, search: {}, replace: true });
  }, [navigate, type, id]);
  return (
    <DocumentEditor
      key={`${type}:${id}`}
      documentType={type as DocumentType}
      documentId={id}
      followUp={then}
      onFollowUpHandled={onFollowUpHandled}
    />
  );
}
