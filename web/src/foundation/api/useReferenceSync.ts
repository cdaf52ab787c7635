import { useEffect } from "react";
import { apiFetch } from "./apiFetch";
import { syncReference } from "./referenceSync";
import { apiSession } from "./apiSession";

export const REFERENCE_SYNC_INTERVAL_MS = 900_000;

/**
 * Keeps the reference cache in step with the service while signed in: now, on focus, when the
 * browser is back online, when the page becomes visible, and every 15 minutes.
 */
export function useReferenceSync(signedIn: boolean): void {
  useEffect(() => {
    if (!signedIn) return;
    const run = () => {
      if (document.visibilityState === "hidden") return;
      void syncReference(apiSession().companyId(), apiFetch);
    };
    const onVisibility = () => {
      if (document.visibilityState === "visible") run();
    };
    run();
    window.addEventListener("focus", run);
    window.addEventListener("online", run);
    document.addEventListener("visibilitychange", onVisibility);
    const interval = setInterval(run, REFERENCE_SYNC_INTERVAL_MS);
    return () => {
      window.removeEventListener("focus", run);
      window.removeEventListener("online", run);
      document.removeEventListener("visibilitychange", onVisibility);
      clearInterval(interval);
    };
  }, [signedIn]);
}
