import { useId, useSyncExternalStore } from "react";
import { useTranslation } from "react-i18next";
import { clientBuildId } from "../api/clientBuildId";
import { getClientBuildStatus, getMinimumClientBuild, subscribeClientBuild } from "../api/clientBuildGate";
import { isDesktopShell } from "./shellDetection";
import { requestUpdateCheck } from "./updateStore";

function reloadPage(): void {
  window.location.reload();
}

/** Tells the user when the service asks for a newer client: a strip to advise, a screen to block. */
export function ClientBuildBanner() {
  const { t } = useTranslation();
  const headingId = useId();
  const status = useSyncExternalStore(subscribeClientBuild, getClientBuildStatus, getClientBuildStatus);
  const minimum = useSyncExternalStore(subscribeClientBuild, getMinimumClientBuild, getMinimumClientBuild);
  const desktop = isDesktopShell();

  if (status === "ok") return null;

  if (status === "advise") {
    return (
      <div
        className="client-build-advise alert alert-warning d-flex align-items-center gap-2 rounded-0 mb-0 py-2"
        role="status"
      >
        <i className="fa-solid fa-circle-arrow-up" aria-hidden="true" />
        <span className="flex-grow-1">
          {desktop
            ? t("label.client_update_available_native", {
                defaultValue: "A newer version of the app is available. Please install the update.",
              })
            : t("label.client_update_available", {
                defaultValue: "A newer version is available. Reload to pick it up.",
              })}
        </span>
        {desktop ? (
          <button type="button" className="btn btn-sm btn-warning" onClick={() => requestUpdateCheck()}>
            {t("label.desktop_update_now", { defaultValue: "Update now" })}
          </button>
        ) : (
          <button type="button" className="btn btn-sm btn-warning" onClick={reloadPage}>
            {t("label.reload", { defaultValue: "Reload" })}
          </button>
        )}
      </div>
    );
  }

  // Translated without variables first, so that the build texts are put in verbatim.
  const builds = t("label.client_outdated_builds", {
    defaultValue: "This app: {{have}} · required: {{need}}",
    skipInterpolation: true,
  })
    .replace("{{have}}", clientBuildId)
    .replace("{{need}}", minimum === "" ? "—" : minimum);

  return (
    <div className="client-update-block" role="alertdialog" aria-modal="true" aria-labelledby={headingId}>
      <div className="card client-update-block-card">
        <div className="card-body text-center">
          <i className="fa-solid fa-triangle-exclamation fa-2x text-warning mb-3" aria-hidden="true" />
          <h2 className="h5" id={headingId}>
            {t("label.client_outdated_title", { defaultValue: "This version is no longer supported" })}
          </h2>
          <p>
            {desktop
              ? t("label.client_outdated_native", {
                  defaultValue: "Please install the latest version of the app to continue.",
                })
              : t("label.client_outdated_web", {
                  defaultValue: "Reload the page to get the current version and continue.",
                })}
          </p>
          {desktop ? (
            <button
              type="button"
              className="btn btn-primary"
              onClick={() => requestUpdateCheck({ confirmed: true })}
            >
              {t("label.desktop_update_now", { defaultValue: "Update now" })}
            </button>
          ) : (
            <button type="button" className="btn btn-primary" onClick={reloadPage}>
              {t("label.reload", { defaultValue: "Reload" })}
            </button>
          )}
          <p className="small text-muted mt-3 mb-0">{builds}</p>
        </div>
      </div>
    </div>
  );
}
