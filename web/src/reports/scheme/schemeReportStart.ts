import { startQuery } from "../../foundation/navigation/startData";
import { loadChartLibrary } from "../../foundation/ui/reportBlocks/chartLibraryLoad";
import { reportQuery } from "../api/reports";
import { catalogueEntry, reportSearchSchema } from "./catalogue";

/**
 * Asks for a scheme-drawn report's answer as its page will, so that the answer comes beside the
 * page's code rather than after its first render; the page reads it under the same key. It needs
 * only the catalogue, not the report's scheme, so that it need not wait for the page's code.
 */
export async function startSchemeReport(path: string, search: Record<string, unknown>): Promise<void> {
  const entry = catalogueEntry(path);
  if (entry === undefined) return;
  const { cacheName } = entry;
  await Promise.all([
    startQuery(
      reportQuery(cacheName ?? entry.name, reportSearchSchema(entry).parse(search), {
        path: cacheName === undefined ? undefined : `/api/v1/report/${entry.name}`,
      }),
    ),
    // The page's blocks draw with the chart library, which its code would ask for only once it
    // has loaded itself: asked for now, it comes beside that code, and the page's charts are drawn
    // with the page. A failed fetch is tried again by the first chart.
    loadChartLibrary().catch(() => undefined),
  ]);
}
