import { ledgerSchemes } from "../ledger/ledgerSchemes";
import { operationsSchemes } from "../operations/operationsSchemes";
import { salesSchemes } from "../sales/salesSchemes";
import type { ReportScheme } from "./reportScheme";

/** Every scheme-driven report page by address. */
export const reportSchemes = {
  ...salesSchemes,
  ...ledgerSchemes,
  ...operationsSchemes,
} satisfies Record<string, ReportScheme>;

/** The address of a scheme-driven report page; each is a route of its own (routes.ts). */
export type SchemeReportPath = keyof typeof reportSchemes;

/** The scheme of the page at `path`, if a scheme draws it. */
export function schemeAt(path: string): { path: SchemeReportPath; scheme: ReportScheme } | undefined {
  if (!Object.hasOwn(reportSchemes, path)) return undefined;
  const known = path as SchemeReportPath;
  return { path: known, scheme: reportSchemes[known] };
}
