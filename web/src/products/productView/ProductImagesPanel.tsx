import { useTranslation } from "react-i18next";
import { ProductFilesCard } from "./ProductFilesCard";
import { ProductImage } from "./ProductImage";

export type ProductImagesPanelProps = { productId: string; canEdit?: boolean };

/** The product's images with upload and delete. */
export function ProductImagesPanel({ productId, canEdit = true }: ProductImagesPanelProps) {
  const { t } = useTranslation();
  return (
    <ProductFilesCard
      kind="images"
      productId={productId}
      canEdit={canEdit}
      title={t("label.images", "Images")}
      inputLabel={t("label.add_image_file", "Image file")}
      accept="image/*"
      addLabel={t("label.add_image", "+ Add image")}
      emptyText={t("label.no_images", "No images.")}
    >
      {(images, { remove }) => (
        <div className="d-flex flex-wrap gap-2">
          {images.map((image) => {
            const caption = image.originalFileName ?? image.name ?? "";
            return (
              <figure key={image.id} className="position-relative m-0" style={{ width: 120 }}>
                <ProductImage path={image.url} alt={caption} />
                <figcaption className="small text-truncate">{caption}</figcaption>
                {canEdit ? (
                  <button
                    type="button"
                    className="btn btn-sm btn-light position-absolute top-0 end-0"
                    aria-label={`${t("label.delete", "Delete")} ${caption}`}
                    onClick={() => remove(image.id)}
                  >
                    ×
                  </button>
                ) : null}
              </figure>
            );
          })}
        </div>
      )}
    </ProductFilesCard>
  );
}
