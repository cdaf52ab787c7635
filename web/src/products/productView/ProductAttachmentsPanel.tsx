import { useTranslation } from "react-i18next";
import { downloadFile } from "../../foundation/ui/downloadFile";
import { formatFileSize } from "./fileSize";
import { ProductFilesCard } from "./ProductFilesCard";

export type ProductAttachmentsPanelProps = { productId: string; canEdit?: boolean };

/** The product's files with upload, download and delete. */
export function ProductAttachmentsPanel({ productId, canEdit = true }: ProductAttachmentsPanelProps) {
  const { t } = useTranslation();
  return (
    <ProductFilesCard
      kind="attachments"
      productId={productId}
      canEdit={canEdit}
      title={t("label.attachments", "Attachments")}
      inputLabel={t("label.add_file_input", "Attachment file")}
      addLabel={t("label.add_file", "+ Add file")}
      emptyText={t("label.no_attachments", "No attachments.")}
    >
      {(files, { remove, fail, clearProblem }) => (
        <table className="table table-sm mb-0">
          <thead>
            <tr>
              <th>{t("label.file", "File")}</th>
              <th>{t("label.type", "Type")}</th>
              <th>{t("label.size", "Size")}</th>
              <th>{t("label.uploaded", "Uploaded")}</th>
              <th />
            </tr>
          </thead>
          <tbody>
            {files.map((file) => {
              const name = file.originalFileName ?? file.name ?? "";
              return (
                <tr key={file.id}>
                  <td>
                    {file.url ? (
                      <button
                        type="button"
                        className="btn btn-link btn-sm p-0"
                        onClick={() => {
                          clearProblem();
                          if (file.url) downloadFile(file.url, name).catch(fail);
                        }}
                      >
                        {name}
                      </button>
                    ) : (
                      name
                    )}
                  </td>
                  <td>{file.mimeType ?? "—"}</td>
                  <td>{formatFileSize(file.fileSize)}</td>
                  <td>{file.createdOn ?? "—"}</td>
                  <td className="text-end">
                    {canEdit ? (
                      <button
                        type="button"
                        className="btn btn-sm btn-link text-danger"
                        aria-label={`${t("label.delete", "Delete")} ${name}`}
                        onClick={() => remove(file.id)}
                      >
                        ×
                      </button>
                    ) : null}
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      )}
    </ProductFilesCard>
  );
}
