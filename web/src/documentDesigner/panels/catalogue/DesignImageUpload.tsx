import { useState } from "react";
import { useDropzone, type Accept } from "react-dropzone";
import { translate } from "../../../foundation/i18n/i18n";
import { toServiceUrl } from "../../../foundation/safety/serviceUrl";
import { uploadDesignFile, uploadThumbnailPath, type DesignUpload } from "./designUploads";

export type StoredFile = { name?: string | null; originalname?: string | null; [key: string]: unknown };

export type DesignImageUploadProps = {
  /** The current files (one at most unless `multiple`). */
  files: StoredFile[];
  onUploaded: (upload: DesignUpload) => void;
  onRemove: (file: StoredFile) => void;
  multiple?: boolean;
  /** Any type when false; JPEG and PNG by default. */
  imagesOnly?: boolean;
  disabled?: boolean;
  label?: string;
};

const imageTypes: Accept = { "image/jpeg": [".jpg", ".jpeg"], "image/png": [".png"] };

/** The designer's upload field: a drop zone that stores the file, and the current files below it. */
export function DesignImageUpload({
  files,
  onUploaded,
  onRemove,
  multiple = false,
  imagesOnly = true,
  disabled = false,
  label,
}: DesignImageUploadProps) {
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const { getRootProps, getInputProps, isDragActive } = useDropzone({
    accept: imagesOnly ? imageTypes : undefined,
    multiple,
    disabled: disabled || busy,
    noClick: disabled,
    noKeyboard: disabled,
    onDropRejected: () =>
      setError(translate("label.design_upload_wrong_type", "Choose a JPEG or PNG picture.")),
    onDropAccepted: async (accepted) => {
      setError(null);
      setBusy(true);
      try {
        for (const file of accepted) onUploaded(await uploadDesignFile(file));
      } catch (failure) {
        setError(failure instanceof Error ? failure.message : String(failure));
      } finally {
        setBusy(false);
      }
    },
  });
  const shown = files.filter((file) => typeof file?.name === "string" && file.name !== "");
  const showZone = multiple || shown.length === 0;
  return (
    <div className={`doc-editor__upload${disabled ? " is-disabled" : ""}`}>
      {showZone && (
        <div
          {...getRootProps({
            className: `doc-editor__dropzone${isDragActive ? " is-active" : ""}`,
            "aria-label": label,
            "aria-disabled": disabled || undefined,
          })}
        >
          <input {...getInputProps()} />
          <i className="bi bi-cloud-arrow-up me-1" aria-hidden="true" />
          {busy
            ? translate("label.uploading", "Uploading…")
            : translate("label.design_upload_drop", "Drop a file here, or click to choose one")}
        </div>
      )}
      {error && (
        <div className="text-danger small mt-1" role="alert">
          {error}
        </div>
      )}
      {shown.map((file) => {
        const name = file.name ?? "";
        const src = toServiceUrl(uploadThumbnailPath(name));
        return (
          <div key={name} className="doc-editor__upload-file d-flex align-items-center gap-2 mt-2">
            {src && <img src={src} alt="" className="doc-editor__upload-thumb" />}
            <span className="small text-truncate">{file.originalname || name}</span>
            {!disabled && (
              <button
                type="button"
                className="btn btn-link btn-sm text-danger p-0 ms-auto"
                title={translate("label.delete_files", "Delete files")}
                aria-label={translate("label.delete_files", "Delete files")}
                onClick={() => onRemove(file)}
              >
                <i className="bi bi-trash" aria-hidden="true" />
              </button>
            )}
          </div>
        );
      })}
    </div>
  );
}
