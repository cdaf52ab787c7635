import { useTranslation } from "react-i18next";
import { DeleteCompanyTile } from "./DeleteCompanyTile";
import { ResetRegistrationTile } from "./ResetRegistrationTile";

/** The company-wide actions that cannot be undone; shown to administrators only. */
export function DangerZone() {
  const { t } = useTranslation();
  return (
    <section aria-label={t("label.danger_zone", { defaultValue: "Danger zone" })}>
      <div className="qv-eyebrow text-danger mb-2">
        {t("label.danger_zone", { defaultValue: "Danger zone" })}
      </div>
      <div className="d-grid gap-3">
        <ResetRegistrationTile />
        <DeleteCompanyTile />
      </div>
    </section>
  );
}
