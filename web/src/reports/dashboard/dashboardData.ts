import type { FetchQueryOptions, QueryClient, QueryKey } from "@tanstack/react-query";
import { queryClient } from "../../foundation/api/queryClient";
import { i18next } from "../../foundation/i18n/i18n";
import { homeDashboardQuery, setupStatusQuery } from "../api/dashboard";
import { reportQuery } from "../api/reports";
import type { ReportParams } from "../../foundation/ui/reportBlocks/ReportToolbar";
import { loadChartLibrary } from "../../foundation/ui/reportBlocks/chartLibraryLoad";
import { monthFormat } from "../../foundation/ui/reportBlocks/figures";
import {
  dashboardLayoutQuery,
  readLocalLayout,
  type DashboardLayout,
} from "../../foundation/ui/reportBlocks/useDashboardLayout";

// What the home dashboard asks the service for, in one place for the page and for its start.

const setupDismissedKey = "qv_setup_dismissed";

/** Whether the getting-started checklist was dismissed on this device; unreadable storage says no. */
export function readSetupDismissed(): boolean {
  try {
    return localStorage.getItem(setupDismissedKey) === "1";
  } catch {
    return false;
  }
}

/** Hides the checklist on this device; without storage it goes away for this visit only. */
export function writeSetupDismissed(): void {
  try {
    localStorage.setItem(setupDismissedKey, "1");
  } catch {
    // Nothing to keep it in.
  }
}

const text = (value: unknown) =>
  typeof value === "string" ? value : typeof value === "number" ? String(value) : "";

/** The period analysis's parameters from the dashboard's address. */
export function analysisParams(search: Record<string, unknown>): ReportParams {
  return {
    fromDate: text(search.fromDate),
    toDate: text(search.toDate),
    filter: text(search.filter),
    customerId: text(search.customerId),
  };
}

/** Asks for a query unless the cache already has it, answered, failed or on its way. */
function prefetch<TData, TKey extends QueryKey>(
  client: QueryClient,
  options: FetchQueryOptions<TData, Error, TData, TKey>,
): void {
  if (client.getQueryState(options.queryKey) === undefined) void client.prefetchQuery(options);
}

/**
 * The period analysis's figures and its chart layout, asked for with the sections rather than
 * once the card renders; `layout` is the device's copy the card starts from.
 */
export function prefetchAnalysis(
  client: QueryClient,
  params: ReportParams,
  layout: DashboardLayout | null,
): void {
  prefetch(client, reportQuery("dashboard", params));
  prefetch(client, dashboardLayoutQuery("report", layout));
}

/**
 * Everything the dashboard shows first, asked for when the guard lets the user see it (the
 * address's search as the route reads it): the sections, their layout, the checklist's steps,
 * the period analysis and the chart library, each under the key the page reads. The service is
 * asked first; what needs only the processor comes after.
 */
export function startDashboardData(search: Record<string, unknown>): void {
  const homeLayout = readLocalLayout("home");
  prefetch(queryClient, homeDashboardQuery());
  prefetch(queryClient, dashboardLayoutQuery("home", homeLayout));
  if (!readSetupDismissed()) prefetch(queryClient, setupStatusQuery());
  if (homeLayout?.hidden.includes("analysis") !== true) {
    prefetchAnalysis(queryClient, analysisParams(search), readLocalLayout("report"));
  }
  void loadChartLibrary().catch(() => {});
  // The revenue chart's month labels: their format is made while the answers are on their way.
  monthFormat(i18next.language);
}
