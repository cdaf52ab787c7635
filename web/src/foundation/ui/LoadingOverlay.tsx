import { useIsMutating } from "@tanstack/react-query";
import { useRouterState } from "@tanstack/react-router";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";

const SHOW_AFTER_MS = 180;

/** True once `busy` has held for `delay` ms; false at once when it ends. */
export function useDelayedFlag(busy: boolean, delay = SHOW_AFTER_MS): boolean {
  const [shown, setShown] = useState(false);
  useEffect(() => {
    if (!busy) return;
    const timer = setTimeout(() => setShown(true), delay);
    return () => {
      clearTimeout(timer);
      setShown(false);
    };
  }, [busy, delay]);
  return busy && shown;
}

/** A full-window overlay while a route loads or a change is saved for more than 180 ms, and during a first load. */
export function LoadingOverlay() {
  const { t } = useTranslation();
  const routeLoading = useRouterState({ select: (state) => state.isLoading });
  // Until the first page of a visit has loaded, the notice stays without a pause, taking over
  // from the one shown while the user was read.
  const firstLoad = useRouterState({ select: (state) => state.resolvedLocation === undefined });
  const mutating = useIsMutating() > 0;
  const shown = useDelayedFlag(routeLoading || mutating);
  if (!shown && !(firstLoad && routeLoading)) return null;
  return (
    <div className="app-loading-overlay" role="status" aria-live="polite" aria-busy="true">
      <div className="app-loading-overlay__box">
        <span className="spinner-border spinner-border-sm" aria-hidden="true" />
        <span>{t("label.loading", { defaultValue: "Loading…" })}</span>
      </div>
    </div>
  );
}
