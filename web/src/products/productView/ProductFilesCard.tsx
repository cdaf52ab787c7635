import { useQuery } from "@tanstack/react-query";
import { useRef, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { Card } from "../../foundation/ui/Card";
import {
  productFilesQuery,
  useDeleteProductFile,
  useUploadProductFile,
  type ProductFile,
  type ProductFileKind,
} from "../api/productFiles";

/** What a list of a product's files can do: delete one, and show the problem of an action it starts. */
export type ProductFileActions = {
  remove: (id: ProductFile["id"]) => void;
  fail: (error: Error) => void;
  clearProblem: () => void;
};

export type ProductFilesCardProps = {
  kind: ProductFileKind;
  productId: string;
  canEdit: boolean;
  title: string;
  /** The file chooser's accessible name and its `accept` filter. */
  inputLabel: string;
  accept?: string;
  addLabel: string;
  emptyText: string;
  children: (files: ProductFile[], actions: ProductFileActions) => ReactNode;
};

/** A card of one kind of a product's files: the upload button, the problems, the empty text and the list. */
export function ProductFilesCard({
  kind,
  productId,
  canEdit,
  title,
  inputLabel,
  accept,
  addLabel,
  emptyText,
  children,
}: ProductFilesCardProps) {
  const { t } = useTranslation();
  const files = useQuery(productFilesQuery(kind, productId));
  const upload = useUploadProductFile(kind, productId);
  const remove = useDeleteProductFile(kind, productId);
  const [problem, setProblem] = useState<string | null>(null);
  const input = useRef<HTMLInputElement>(null);
  const fail = (error: Error) => setProblem(error.message);
  const actions: ProductFileActions = {
    remove: (id) => {
      setProblem(null);
      remove.mutate(id, { onError: fail });
    },
    fail,
    clearProblem: () => setProblem(null),
  };
  return (
    <Card
      title={title}
      actions={
        canEdit ? (
          <>
            <input
              ref={input}
              type="file"
              accept={accept}
              className="d-none"
              aria-label={inputLabel}
              onChange={(event) => {
                const file = event.target.files?.[0];
                event.target.value = "";
                if (!file) return;
                setProblem(null);
                upload.mutate(file, { onError: fail });
              }}
            />
            <button
              type="button"
              className="btn btn-sm btn-soft"
              disabled={upload.isPending}
              onClick={() => input.current?.click()}
            >
              {upload.isPending ? t("label.uploading", "Uploading…") : addLabel}
            </button>
          </>
        ) : undefined
      }
    >
      {problem !== null ? <Alert tone="error">{problem}</Alert> : null}
      {files.isError ? <Alert tone="error">{files.error.message}</Alert> : null}
      {files.data?.length === 0 ? (
        <p className="text-muted mb-0">{emptyText}</p>
      ) : (
        children(files.data ?? [], actions)
      )}
    </Card>
  );
}
