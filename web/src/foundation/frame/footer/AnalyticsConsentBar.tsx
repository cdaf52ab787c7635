import { useRouter } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { currentRouteId } from "../../navigation/pageViews";
import { startAnalytics, trackPageView } from "../analytics";
import { needsAnalyticsConsent, writeAnalyticsConsent, type AnalyticsConsent } from "../analyticsConsent";

/** Asks once whether page views may be counted; nothing is loaded before the answer. */
export function AnalyticsConsentBar() {
  const { t } = useTranslation();
  const router = useRouter();
  const [shown, setShown] = useState(needsAnalyticsConsent);
  if (!shown) return null;

  const choose = (choice: AnalyticsConsent) => {
    writeAnalyticsConsent(choice);
    setShown(false);
    if (startAnalytics()) trackPageView(currentRouteId(router));
  };

  return (
    <section
      className="qv-consent-bar"
      aria-label={t("label.analytics_consent_region", { defaultValue: "Analytics consent" })}
    >
      <i className="fa-solid fa-chart-simple" aria-hidden="true" />
      <p>
        {t("label.analytics_consent_prompt", {
          defaultValue:
            "We would like to count which screens get used, so we know what to improve. No account details or record numbers are ever sent.",
        })}
      </p>
      <button type="button" className="btn btn-primary btn-sm" onClick={() => choose("granted")}>
        {t("label.analytics_consent_accept", { defaultValue: "Allow" })}
      </button>
      <button type="button" className="btn btn-ghost btn-sm" onClick={() => choose("denied")}>
        {t("label.analytics_consent_decline", { defaultValue: "No thanks" })}
      </button>
    </section>
  );
}
