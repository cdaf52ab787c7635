import { queryClient } from "../../foundation/api/queryClient";
import { reportQuery } from "../api/reports";
import { catalogueEntry, reportSearchSchema } from "./catalogue";
import { schemeAt } from "./schemes";

/**
 * Asks for a scheme-drawn report's answer as its page will, so that the answer comes beside the
 * page's code rather than after its first render; the page reads it under the same key.
 */
export async function startSchemeReport(path: string, search: Record<string, unknown>): Promise<void> {
  const entry = catalogueEntry(path);
  const found = schemeAt(path);
  if (entry === undefined || found === undefined) return;
  const { cacheName } = found.scheme;
  await queryClient.prefetchQuery(
    reportQuery(cacheName ?? entry.name, reportSearchSchema(entry).parse(search), {
      path: cacheName === undefined ? undefined : `/api/v1/report/${entry.name}`,
    }),
  );
}
