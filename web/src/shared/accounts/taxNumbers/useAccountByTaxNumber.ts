import { useQuery } from "@tanstack/react-query";
import { accountByTaxNumberQuery, type AccountMatch, type AccountType } from "./api/accounts";
import { useDebouncedValue } from "../../../foundation/ui/useDebouncedValue";

/**
 * The account that already has this tax number, or null. It asks once the trimmed number has
 * stayed unchanged for 400 ms and has at least 8 characters, and shows nothing while it changes.
 */
export function useAccountByTaxNumber(
  taxNumber: string | null | undefined,
  type: AccountType,
  enabled: boolean,
): AccountMatch | null {
  const typed = (taxNumber ?? "").trim();
  const settled = useDebouncedValue(typed, 400);
  const active = enabled && settled.length >= 8;
  const lookup = useQuery({ ...accountByTaxNumberQuery(settled, type), enabled: active });
  if (!active || typed !== settled) return null;
  return lookup.data ?? null;
}
