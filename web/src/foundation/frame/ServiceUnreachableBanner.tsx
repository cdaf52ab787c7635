import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useEffect } from "react";
import { useTranslation } from "react-i18next";
import { toApiUrl } from "../api/apiOrigin";
import { reportServiceAnswered, reportServiceUnreachable, useServiceUnreachable } from "../api/serviceReach";

const retryEveryMs = 5_000;

/**
 * One plain notice while the service cannot be reached. It asks again every few seconds and
 * leaves by itself once the service answers, refreshing what the page shows; whatever the user
 * typed stays where it is.
 */
export function ServiceUnreachableBanner() {
  const { t } = useTranslation();
  const queryClient = useQueryClient();
  const unreachable = useServiceUnreachable();

  const probe = useCallback(async () => {
    try {
      // Any answer, even a refusal, shows the service is there again.
      await fetch(toApiUrl("/api/v1/me"), { headers: { Accept: "application/json" } });
      reportServiceAnswered();
      void queryClient.invalidateQueries();
    } catch {
      reportServiceUnreachable();
    }
  }, [queryClient]);

  useEffect(() => {
    if (!unreachable) return;
    const timer = window.setInterval(() => void probe(), retryEveryMs);
    return () => window.clearInterval(timer);
  }, [unreachable, probe]);

  if (!unreachable) return null;
  return (
    <div className="alert alert-warning rounded-0 mb-0 d-flex align-items-center gap-3" role="alert">
      <i className="fa-solid fa-plug-circle-xmark" aria-hidden="true" />
      <span className="flex-grow-1">
        {t("label.service_unreachable", {
          defaultValue:
            "Cannot reach the service. What you typed is kept; this clears once the service answers.",
        })}
      </span>
      <button type="button" className="btn btn-sm btn-outline-dark" onClick={() => void probe()}>
        {t("label.try_again", { defaultValue: "Try again" })}
      </button>
    </div>
  );
}
