import { useEffect, useMemo } from "react";
import { useDropzone } from "react-dropzone";
import { useTranslation } from "react-i18next";
import { classNames } from "../../foundation/ui/Button";

export type ImageDropZoneProps = { image: File | null; onChange: (image: File | null) => void };

/** The create form's image: the first image of a drop or choice, shown as a preview. */
export function ImageDropZone({ image, onChange }: ImageDropZoneProps) {
  const { t } = useTranslation();
  const preview = useMemo(() => (image === null ? null : URL.createObjectURL(image)), [image]);
  useEffect(
    () => () => {
      if (preview !== null) URL.revokeObjectURL(preview);
    },
    [preview],
  );
  const { getRootProps, getInputProps, isDragActive } = useDropzone({
    accept: { "image/*": [] },
    multiple: false,
    onDrop: (accepted) => {
      const first = accepted.find((file) => file.type.startsWith("image/"));
      if (first) onChange(first);
    },
  });
  return (
    <div className="qv-image-drop-wrap">
      <div
        {...getRootProps({
          className: classNames("qv-image-drop", isDragActive && "is-over", preview !== null && "has-image"),
        })}
      >
        <input {...getInputProps({ "aria-label": t("label.product_image", "Product image") })} />
        {preview !== null ? (
          <img src={preview} alt={image?.name ?? ""} />
        ) : (
          <span className="qv-image-drop__hint">
            {t("label.drop_image_here", "Drop an image here, or click to choose")}
          </span>
        )}
      </div>
      {image !== null ? (
        <button type="button" className="btn btn-sm btn-link text-danger" onClick={() => onChange(null)}>
          {t("label.remove_image", "Remove image")}
        </button>
      ) : null}
    </div>
  );
}
