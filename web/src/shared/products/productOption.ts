/** A product as the search box shows it; callers may carry more fields for when it is confirmed. */
export type ProductOption = {
  id: number | string;
  name: string;
  description?: string | null;
  articleCode?: string | null;
  productNumber?: string | null;
  salePrice?: string | null;
  purchasePrice?: string | null;
};
