import { useEffect, useId, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { useConfirm } from "../ui/ConfirmProvider";
import { useFlash } from "../ui/ToastProvider";
import { isDesktopShell, titleBarMode } from "./shellDetection";
import { announcedUpdates, createUpdateRunner, type UpdateOverlayState } from "./updateRun";
import { onUpdateRequest } from "./updateStore";
import { checkForUpdate, getAppVersion, updateCheckInterval, updateFirstCheckDelay } from "./updates";

/**
 * Runs the update checks of the desktop app (the first 8 s after mounting, then every 6 hours)
 * and the checks users ask for, and covers the window while an update installs. In a browser
 * it does nothing and renders nothing.
 */
export function DesktopUpdateOverlay() {
  const { toast } = useFlash();
  const confirm = useConfirm();
  const [overlay, setOverlay] = useState<UpdateOverlayState>(undefined);
  const toastRef = useRef(toast);
  const confirmRef = useRef(confirm);
  useEffect(() => {
    toastRef.current = toast;
    confirmRef.current = confirm;
  }, [toast, confirm]);

  useEffect(() => {
    if (!isDesktopShell()) return;
    const runner = createUpdateRunner({
      check: checkForUpdate,
      appVersion: getAppVersion,
      toast: () => toastRef.current,
      confirm: () => confirmRef.current,
      setOverlay,
      titleBarMode,
      announced: announcedUpdates,
    });
    const first = setTimeout(() => void runner.run(false), updateFirstCheckDelay);
    const every = setInterval(() => void runner.run(false), updateCheckInterval);
    const stopRequests = onUpdateRequest((request) => void runner.run(true, request.confirmed === true));
    return () => {
      clearTimeout(first);
      clearInterval(every);
      stopRequests();
    };
  }, []);

  if (overlay === undefined) return null;
  return <UpdatingOverlay progress={overlay} />;
}

type UpdatingOverlayProps = { progress: number | null };

function UpdatingOverlay({ progress }: UpdatingOverlayProps) {
  const { t } = useTranslation();
  const headingId = useId();
  return (
    <div
      className="client-update-block"
      role="alertdialog"
      aria-modal="true"
      aria-busy="true"
      aria-labelledby={headingId}
    >
      <div className="card client-update-block-card">
        <div className="card-body text-center">
          <i className="fa-solid fa-arrows-rotate fa-spin fa-2x mb-3" aria-hidden="true" />
          <h2 className="h5" id={headingId}>
            {t("label.desktop_updating_title", { defaultValue: "Updating Kestrane…" })}
          </h2>
          <p>
            {t("label.desktop_updating_body", {
              defaultValue: "The app will restart by itself when the update is installed.",
            })}
          </p>
          <progress
            className="client-update-progress w-100"
            aria-labelledby={headingId}
            max={1}
            value={progress ?? undefined}
          />
        </div>
      </div>
    </div>
  );
}
