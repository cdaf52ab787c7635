import { resolvePageTitle } from "../navigation/pageTitle";
import { isAnalyticsGranted } from "./analyticsConsent";

type Gtag = (...args: unknown[]) => void;

declare global {
  // The provider's globals on the page; augmenting the window needs an interface.
  // eslint-disable-next-line @typescript-eslint/consistent-type-definitions
  interface Window {
    dataLayer?: unknown[];
    gtag?: Gtag;
  }
}

/** The deployment's measurement id and the provider's tag script, set at build time. */
export const analyticsMeasurementId: string =
  (import.meta.env.VITE_ANALYTICS_MEASUREMENT_ID as string | undefined) || "G-ZR3KW9PT2M";
const analyticsScriptUrl: string = (import.meta.env.VITE_ANALYTICS_SCRIPT_URL as string | undefined) ?? "";

/** The address of the tag script for a measurement id; empty when no script address is configured. */
export function analyticsScriptAddress(scriptUrl: string, measurementId: string): string {
  if (scriptUrl === "") return "";
  const separator = scriptUrl.includes("?") ? "&" : "?";
  return `${scriptUrl}${separator}id=${encodeURIComponent(measurementId)}`;
}

let started = false;

/** Starts the provider once per page, only with the visitor's consent; true on the call that started it. */
export function startAnalytics(): boolean {
  if (started || !isAnalyticsGranted()) return false;
  started = true;
  window.dataLayer = window.dataLayer ?? [];
  window.gtag = function gtag() {
    // The provider reads the arguments object itself, as its own snippet pushes it.
    // eslint-disable-next-line prefer-rest-params
    window.dataLayer?.push(arguments);
  };
  window.gtag("js", new Date());
  window.gtag("config", analyticsMeasurementId, { send_page_view: false });
  const address = analyticsScriptAddress(analyticsScriptUrl, analyticsMeasurementId);
  if (address !== "") {
    const script = document.createElement("script");
    script.async = true;
    script.src = address;
    document.head.appendChild(script);
  }
  return true;
}

/** The reported path of a route id: parameters and record ids become placeholders. */
export function analyticsPath(routeId: string): string {
  const path = routeId
    .split("/")
    .map((segment) => {
      if (segment.startsWith("$")) return `:${segment.slice(1)}`;
      if (/^[0-9]+$/.test(segment)) return ":id";
      if (/^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i.test(segment)) return ":id";
      return segment;
    })
    .join("/")
    .replace(/\/+$/, "");
  return path === "" ? "/" : path;
}

/**
 * The reported page title, made from the route id rather than the address, so that
 * no parameter's value (a reset token, a receipt token, a record id) ever leaves the client.
 */
export function analyticsTitle(routeId: string): string {
  const withoutValues = routeId
    .split("/")
    .map((segment) => (segment.startsWith("$") ? "0" : segment))
    .join("/");
  return resolvePageTitle(withoutValues).title;
}

/** Reports one page view of a route; an empty id (no route resolved yet) reports nothing. */
export function trackPageView(routeId: string): void {
  if (!started || !window.gtag || routeId === "") return;
  const pagePath = analyticsPath(routeId);
  window.gtag("event", "page_view", {
    page_path: pagePath,
    page_location: `${window.location.origin}${pagePath}`,
    page_title: analyticsTitle(routeId),
  });
}
