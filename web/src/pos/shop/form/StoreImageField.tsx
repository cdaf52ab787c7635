import "./storeForm.css";
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { toServiceUrl } from "../../../foundation/safety/serviceUrl";
import { useOnePress } from "../../../foundation/actions/useOnePress";

export type StoreImageFieldProps = {
  label: ReactNode;
  /** The picture's service address, or null when there is none. */
  url: string | null;
  emptyText: ReactNode;
  disabled: boolean;
  upload: (file: File) => Promise<void>;
};

/** A store picture with a file field for images; a failed upload shows the service's message here. */
export function StoreImageField({ label, url, emptyText, disabled, upload }: StoreImageFieldProps) {
  const { t } = useTranslation();
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const src = toServiceUrl(url);
  const pickPress = useOnePress();
  const pick = (file: File | undefined) =>
    pickPress.run(async () => {
      if (file === undefined) return;
      setBusy(true);
      setError(null);
      try {
        await upload(file);
      } catch (failure) {
        setError(failure instanceof Error ? failure.message : t("label.upload_failed", "The upload failed."));
      } finally {
        setBusy(false);
      }
    });
  return (
    <div className="mb-3">
      <div className="form-label">{label}</div>
      <div className="d-flex align-items-center gap-3">
        <div className="store-image-field__picture border rounded d-flex align-items-center justify-content-center">
          {src !== null ? (
            <img src={src} alt="" />
          ) : (
            <span className="small text-body-secondary">{emptyText}</span>
          )}
        </div>
        <input
          type="file"
          accept="image/*"
          className="form-control"
          aria-label={typeof label === "string" ? label : undefined}
          disabled={disabled || busy}
          onChange={(event) => {
            void pick(event.target.files?.[0]);
            event.target.value = "";
          }}
        />
      </div>
      {error !== null ? <div className="text-danger small mt-1">{error}</div> : null}
    </div>
  );
}
