import { useTranslation } from "react-i18next";
import { toApiUrl } from "../../foundation/api/apiOrigin";
import { Modal } from "../../foundation/ui/Modal";

export type DesignLightboxProps = {
  label: string;
  preview: string;
  selected: boolean;
  onUse: () => void;
  onClose: () => void;
};

/** A design's picture at full width, with the choice to use it. */
export function DesignLightbox({ label, preview, selected, onUse, onClose }: DesignLightboxProps) {
  const { t } = useTranslation();
  return (
    <Modal
      show
      onHide={onClose}
      title={label}
      size="lg"
      footer={
        <>
          {!selected && (
            <button
              type="button"
              className="btn btn-primary"
              onClick={() => {
                onUse();
                onClose();
              }}
            >
              {t("free_invoice.lightbox_use", { defaultValue: "Use this design" })}
            </button>
          )}
          <button type="button" className="btn btn-outline-secondary" onClick={onClose}>
            {t("free_invoice.preview_close", { defaultValue: "Close" })}
          </button>
        </>
      }
    >
      <img className="w-100" src={toApiUrl(preview)} alt="" />
    </Modal>
  );
}
