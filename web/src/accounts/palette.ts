import { z } from "zod";
import type { PaletteEntry } from "../foundation/frame/palette/paletteEntries";
import { readHits } from "../foundation/frame/palette/paletteHits";
import type { PaletteSearch } from "../foundation/frame/palette/paletteSearches";

const accountHitSchema = z.object({
  id: z.union([z.string(), z.number()]),
  name: z.string(),
  accountNumber: z.string().nullish(),
});

export function accountEntries(hits: unknown[]): PaletteEntry[] {
  return readHits(hits, accountHitSchema).map((hit) => ({
    id: `account:${hit.id}`,
    label: hit.name,
    hint: hit.accountNumber ? `Account · ${hit.accountNumber}` : "Account",
    icon: "fa-building",
    kind: "account",
    to: "/account/view/$id",
    params: { id: String(hit.id) },
  }));
}

export const accountSearch: PaletteSearch = {
  kind: "accounts",
  title: { key: "label.accounts", defaultValue: "Accounts" },
  address: "/api/v1/accounts/search?type=all&limit=6&q=",
  toEntries: accountEntries,
};
