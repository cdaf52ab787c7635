import { z } from "zod";
import type { PaletteEntry } from "../foundation/frame/palette/paletteEntries";
import { readHits } from "../foundation/frame/palette/paletteHits";
import type { PaletteSearch } from "../foundation/frame/palette/paletteSearches";

const documentHitSchema = z.object({
  id: z.union([z.string(), z.number()]),
  documentType: z.string(),
  documentNumber: z.string().nullish(),
  accountName: z.string().nullish(),
});

const paletteTypeNames: Record<string, string> = {
  invoice: "Invoice",
  quote: "Quote",
  creditNote: "Credit note",
  debitNote: "Debit note",
  orderConfirmation: "Order confirmation",
  purchase: "Purchase",
  purchaseOrder: "Purchase order",
};

export function documentEntries(hits: unknown[]): PaletteEntry[] {
  return readHits(hits, documentHitSchema).map((hit) => ({
    id: `document:${hit.documentType}:${hit.id}`,
    label: `${paletteTypeNames[hit.documentType] ?? "Document"} ${hit.documentNumber ?? ""}`.trim(),
    ...(hit.accountName ? { hint: hit.accountName } : {}),
    icon: "fa-file-invoice",
    kind: "document",
    to: "/documents/$type/edit/$id",
    params: { type: hit.documentType, id: String(hit.id) },
    search: {},
  }));
}

export const documentSearch: PaletteSearch = {
  kind: "documents",
  title: { key: "label.documents", defaultValue: "Documents" },
  address: "/api/v1/documents/search?limit=6&q=",
  toEntries: documentEntries,
};
