import { useLocation, useSearch } from "@tanstack/react-router";
import { NotFoundPage } from "../../foundation/navigation/NotFoundPage";
import type { ReportSearch } from "../model/reportParams";
import { catalogueEntry } from "./catalogue";
import { reportSchemes } from "./schemes";
import { SchemeReportPage } from "./SchemeReportPage";

/** The report page of the current address, told by its scheme. */
export function SchemeReportRoute() {
  const pathname = useLocation({ select: (location) => location.pathname });
  const search = useSearch({ strict: false }) as ReportSearch;
  const path = pathname.replace(/\/+$/, "");
  const entry = catalogueEntry(path) ?? { path, name: path.replace(/^\/report\//, "") };
  const scheme = reportSchemes[entry.path];
  if (scheme === undefined) return <NotFoundPage />;
  return <SchemeReportPage key={entry.path} entry={entry} scheme={scheme} search={search} />;
}
