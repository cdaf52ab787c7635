import { type RedirectRule, moved, openCreate } from "../foundation/navigation/redirectRules";

/** The products addresses that only send the browser elsewhere, by route id. */
export const productsRedirects = {
  "/products": moved("/product", { keepQuery: true, replace: true }),
  "/product-categories": moved("/product-category", { keepQuery: true, replace: true }),
  "/product-groups": moved("/product-group", { keepQuery: true, replace: true }),
  "/product-category/create": openCreate("/product-category"),
} satisfies Record<string, RedirectRule>;
