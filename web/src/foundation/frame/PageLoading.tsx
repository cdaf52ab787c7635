import { useTranslation } from "react-i18next";

/** The whole window while the first page of a visit loads (the user, the settings, the page). */
export function PageLoading() {
  const { t } = useTranslation();
  return (
    <div
      className="app-loading-overlay app-loading-overlay--page"
      role="status"
      aria-live="polite"
      aria-busy="true"
    >
      <div className="app-loading-overlay__box">
        <span className="spinner-border spinner-border-sm" aria-hidden="true" />
        <span>{t("label.loading", { defaultValue: "Loading…" })}</span>
      </div>
    </div>
  );
}
