import { useState } from "react";
import { useTranslation } from "react-i18next";
import { toServiceUrl } from "../../foundation/safety/serviceUrl";
import { FormSection } from "../../foundation/ui/FormSection";
import { useUploadCompanyLogo } from "../api/companyInformation";

export type CompanyLogoTileProps = { logoUrl: string | null | undefined };

/** The company's logo, replaced as soon as a new image is picked. */
export function CompanyLogoTile({ logoUrl }: CompanyLogoTileProps) {
  const { t } = useTranslation();
  const upload = useUploadCompanyLogo();
  const [uploaded, setUploaded] = useState<string | null>(null);
  const shown = toServiceUrl(uploaded ?? logoUrl);
  const label = t("label.company_logo", { defaultValue: "Company logo" });
  return (
    <FormSection tile title={label}>
      {shown && <img src={shown} alt={label} className="img-thumbnail d-block mb-2 w-25" />}
      <input
        type="file"
        className="form-control"
        aria-label={label}
        accept="image/png,image/jpeg,image/gif,image/webp,image/svg+xml"
        disabled={upload.isPending}
        onChange={(event) => {
          const file = event.target.files?.[0];
          event.target.value = "";
          if (file) upload.mutate(file, { onSuccess: (url) => setUploaded(url) });
        }}
      />
      {upload.isPending && (
        <small className="text-muted">{t("label.uploading", { defaultValue: "Uploading…" })}</small>
      )}
      {upload.error && (
        <div className="field-error d-block" role="alert">
          {upload.error.message}
        </div>
      )}
    </FormSection>
  );
}
