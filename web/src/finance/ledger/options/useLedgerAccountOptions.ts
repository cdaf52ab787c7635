import { useQuery } from "@tanstack/react-query";
import { ledgerAccountFormOptionsQuery, type LedgerAccountFormOptions } from "../api/ledgerAccounts";

export type LedgerAccountOption = LedgerAccountFormOptions["ledgerAccounts"][number];

/**
 * The ledger accounts a page can pick from (`id`, `label` with code and name, and each entry's
 * `code` and `description`), with the type and tax-code choices; empty lists until loaded.
 */
export function useLedgerAccountOptions() {
  const query = useQuery(ledgerAccountFormOptionsQuery());
  return {
    ledgerAccounts: query.data?.ledgerAccounts ?? [],
    typeCodes: query.data?.typeCodes ?? [],
    taxCodes: query.data?.taxCodes ?? [],
    isLoading: query.isLoading,
    error: query.error,
  };
}
