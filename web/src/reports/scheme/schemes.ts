import { ledgerSchemes } from "../ledger/ledgerSchemes";
import { operationsSchemes } from "../operations/operationsSchemes";
import { salesSchemes } from "../sales/salesSchemes";
import type { ReportScheme } from "./reportScheme";

/** Every scheme-driven report page by address. */
export const reportSchemes: Record<string, ReportScheme> = {
  ...salesSchemes,
  ...ledgerSchemes,
  ...operationsSchemes,
};
