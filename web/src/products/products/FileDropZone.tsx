import { useDropzone } from "react-dropzone";
import { useTranslation } from "react-i18next";
import { classNames } from "../../foundation/ui/Button";

export type FileDropZoneProps = { files: File[]; onChange: (files: File[]) => void };

/** The create form's attachments: any number of files, listed with their size. */
export function FileDropZone({ files, onChange }: FileDropZoneProps) {
  const { t } = useTranslation();
  const { getRootProps, getInputProps, isDragActive } = useDropzone({
    multiple: true,
    onDrop: (accepted) => onChange([...files, ...accepted]),
  });
  return (
    <div>
      <div
        {...getRootProps({
          className: classNames(
            "qv-image-drop qv-file-drop",
            isDragActive && "is-over",
            files.length > 0 && "is-compact",
          ),
        })}
      >
        <input {...getInputProps({ "aria-label": t("label.product_attachments", "Attachments") })} />
        <span className="qv-image-drop__hint">
          {t("label.drop_files_here", "Drop files here, or click to choose")}
        </span>
      </div>
      {files.length > 0 ? (
        <ul className="list-unstyled small mt-2 mb-0">
          {files.map((file, index) => (
            <li key={`${file.name}-${String(index)}`} className="d-flex align-items-center gap-2">
              <span className="text-truncate">{file.name}</span>
              <span className="text-muted">{`${String(Math.ceil(file.size / 1024))} KB`}</span>
              <button
                type="button"
                className="btn btn-sm btn-link text-danger ms-auto"
                title={t("label.remove", "Remove")}
                aria-label={`${t("label.remove", "Remove")} ${file.name}`}
                onClick={() => onChange(files.filter((_, kept) => kept !== index))}
              >
                ×
              </button>
            </li>
          ))}
        </ul>
      ) : null}
    </div>
  );
}
