import { useLocation, useSearch } from "@tanstack/react-router";
import { NotFoundPage } from "../../foundation/navigation/NotFoundPage";
import { catalogueEntry, type CatalogueEntry } from "./catalogue";
import type { ReportScheme } from "./reportScheme";
import { schemeAt, type SchemeReportPath } from "./schemes";
import { SchemeReportPage } from "./SchemeReportPage";

/** The report page of the current address, told by its scheme. */
export function SchemeReportRoute() {
  const pathname = useLocation({ select: (location) => location.pathname });
  const path = pathname.replace(/\/+$/, "");
  const entry = catalogueEntry(path) ?? { path, name: path.replace(/^\/report\//, "") };
  const found = schemeAt(entry.path);
  if (found === undefined) return <NotFoundPage />;
  return <SchemeReportOfRoute key={found.path} from={found.path} entry={entry} scheme={found.scheme} />;
}

type SchemeReportOfRouteProps = { from: SchemeReportPath; entry: CatalogueEntry; scheme: ReportScheme };

/** A scheme's page with the search its own route has read. */
function SchemeReportOfRoute({ from, entry, scheme }: SchemeReportOfRouteProps) {
  const search = useSearch({ from });
  return <SchemeReportPage entry={entry} scheme={scheme} search={search} />;
}
