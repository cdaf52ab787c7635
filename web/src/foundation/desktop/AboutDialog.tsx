import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { marketingUrl, siteName } from "../../brands/brand";
import { clientBuildId } from "../api/clientBuildId";
import { openExternalUrl } from "./externalUrl";
import { requestUpdateCheck } from "./updateStore";
import { getAppVersion } from "./updates";
import { useFocusTrap } from "../ui/useFocusTrap";

export type AboutDialogProps = { onClose: () => void };

/** The program's name, version and build, with a check for updates and the maker's site. */
export function AboutDialog({ onClose }: AboutDialogProps) {
  const { t } = useTranslation();
  const [version, setVersion] = useState<string | null>(null);
  const closeRef = useRef<HTMLButtonElement>(null);
  const dialogRef = useRef<HTMLDivElement>(null);
  useFocusTrap(dialogRef, true);
  const onCloseRef = useRef(onClose);
  useEffect(() => {
    onCloseRef.current = onClose;
  }, [onClose]);

  useEffect(() => {
    let current = true;
    void getAppVersion().then((answer) => {
      if (current) setVersion(answer);
    });
    return () => {
      current = false;
    };
  }, []);

  useEffect(() => {
    closeRef.current?.focus();
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") onCloseRef.current();
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, []);

  return (
    <div className="qv-titlebar-about-backdrop" onMouseDown={onClose}>
      <div
        ref={dialogRef}
        className="qv-titlebar-about"
        role="dialog"
        aria-modal="true"
        aria-labelledby="qv-about-title"
        onMouseDown={(event) => event.stopPropagation()}
      >
        <img src="/favicon.svg" width={56} height={56} alt="" draggable={false} />
        <h2 id="qv-about-title" className="h5 mt-3 mb-1">
          {siteName}
        </h2>
        <div>
          {t("label.desktop_about_version", { defaultValue: "Version {{version}}", version: version ?? "…" })}
        </div>
        <div className="small text-muted">
          {t("label.desktop_about_build", { defaultValue: "Build {{build}}", build: clientBuildId })}
        </div>
        <div className="d-flex justify-content-center gap-2 mt-3">
          <button
            type="button"
            className="btn btn-sm btn-secondary"
            onClick={() => {
              onClose();
              requestUpdateCheck();
            }}
          >
            {t("label.desktop_menu_check_updates", { defaultValue: "Check for Updates…" })}
          </button>
          <button type="button" className="btn btn-sm btn-primary" ref={closeRef} onClick={onClose}>
            {t("label.close", { defaultValue: "Close" })}
          </button>
        </div>
        <div className="small text-muted mt-3">
          © {siteName} ·{" "}
          <button
            type="button"
            className="btn btn-link btn-sm p-0 align-baseline"
            onClick={() => void openExternalUrl(marketingUrl)}
          >
            {marketingUrl.replace(/^https?:\/\//, "")}
          </button>
        </div>
      </div>
    </div>
  );
}
