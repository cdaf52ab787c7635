import { loadOnce } from "../../async/loadOnce";
import type * as ChartTypes from "./chartTypes";

export type ChartModule = typeof ChartTypes;

// A failed fetch is tried again by the next chart.
const library = loadOnce<ChartModule>(() => import("./chartTypes"));

/**
 * The chart library, with the chart types the app draws registered: fetched on the first call.
 * A module that starts a page's requests asks for it here when that page is opened, so that
 * loading the start module alone, before any page with charts is, fetches nothing.
 */
export function loadChartLibrary(): Promise<ChartModule> {
  return library.load();
}

/** The chart library when it has come, else undefined. */
export function loadedChartLibrary(): ChartModule | undefined {
  return library.loaded();
}
