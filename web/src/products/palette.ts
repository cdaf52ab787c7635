import { z } from "zod";
import type { PaletteEntry } from "../foundation/frame/palette/paletteEntries";
import { readHits } from "../foundation/frame/palette/paletteHits";
import type { PaletteSearch } from "../foundation/frame/palette/paletteSearches";

const productHitSchema = z.object({
  id: z.union([z.string(), z.number()]),
  name: z.string(),
  articleCode: z.string().nullish(),
  isGroup: z.boolean().nullish(),
});

/** Product groups are not offered: the palette opens products. */
export function productEntries(hits: unknown[]): PaletteEntry[] {
  return readHits(hits, productHitSchema)
    .filter((hit) => !hit.isGroup)
    .map((hit) => ({
      id: `product:${hit.id}`,
      label: hit.name,
      hint: hit.articleCode ? `Product · ${hit.articleCode}` : "Product",
      icon: "fa-box",
      kind: "product",
      to: "/product/view/$id",
      params: { id: String(hit.id) },
    }));
}

export const productSearch: PaletteSearch = {
  kind: "products",
  title: { key: "label.products", defaultValue: "Products" },
  address: "/api/v1/products/search?limit=6&q=",
  toEntries: productEntries,
};
