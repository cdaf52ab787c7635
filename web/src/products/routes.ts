import { createRoute, stripSearchParams } from "@tanstack/react-router";
import { rootRoute } from "../foundation/frame/rootRoute";
import { notBuiltPage } from "../foundation/navigation/notBuiltPage";
import { followRedirect } from "../foundation/navigation/redirectRules";
import {
  createFlagListSearch,
  listSearchDefaults,
  listSearchSchema,
} from "../foundation/table/listSearchSchema";
import { productsRedirects } from "./redirects";

const inventoryCountsIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "inventory/counts",
  component: notBuiltPage,
});
const inventoryCountsIdRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "inventory/counts/$id",
  component: notBuiltPage,
});
const inventoryTransfersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "inventory/transfers",
  component: notBuiltPage,
});
const inventoryWarehousesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "inventory/warehouses",
  component: notBuiltPage,
});
const manufacturingBomsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "manufacturing/boms",
  component: notBuiltPage,
});
const manufacturingPlanningRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "manufacturing/planning",
  component: notBuiltPage,
});
const manufacturingRoutingsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "manufacturing/routings",
  component: notBuiltPage,
});
const manufacturingWorkCentersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "manufacturing/work-centers",
  component: notBuiltPage,
});
const manufacturingWorkOrdersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "manufacturing/work-orders",
  component: notBuiltPage,
});
const procurementGoodsReceiptsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "procurement/goods-receipts",
  component: notBuiltPage,
});
const procurementMatchExceptionsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "procurement/match-exceptions",
  component: notBuiltPage,
});
const productCategoriesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-categories",
  beforeLoad: followRedirect(productsRedirects["/product-categories"]),
});
const productCategoryIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-category",
  component: notBuiltPage,
  validateSearch: createFlagListSearch,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const productCategoryCreateRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-category/create",
  beforeLoad: followRedirect(productsRedirects["/product-category/create"]),
});
const productCategoryEditRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-category/edit",
});
const productCategoryEditIdRoute = createRoute({
  getParentRoute: () => productCategoryEditRoute,
  path: "$id",
  component: notBuiltPage,
});
const productGroupIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-group",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const productGroupCreateRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-group/create",
  component: notBuiltPage,
});
const productGroupEditRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-group/edit",
});
const productGroupEditIdRoute = createRoute({
  getParentRoute: () => productGroupEditRoute,
  path: "$id",
  component: notBuiltPage,
});
const productGroupsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-groups",
  beforeLoad: followRedirect(productsRedirects["/product-groups"]),
});
const productIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const productCatalogsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product/catalogs",
});
const productCatalogsIndexRoute = createRoute({
  getParentRoute: () => productCatalogsRoute,
  path: "/",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const productCatalogsIdEditRoute = createRoute({
  getParentRoute: () => productCatalogsRoute,
  path: "$id/edit",
  component: notBuiltPage,
});
const productCatalogsCreateRoute = createRoute({
  getParentRoute: () => productCatalogsRoute,
  path: "create",
  component: notBuiltPage,
});
const productCreateRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product/create",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const productEditRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product/edit",
});
const productEditIdRoute = createRoute({
  getParentRoute: () => productEditRoute,
  path: "$id",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const productPriceListsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product/price-lists",
});
const productPriceListsIndexRoute = createRoute({
  getParentRoute: () => productPriceListsRoute,
  path: "/",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const productPriceListsIdEditRoute = createRoute({
  getParentRoute: () => productPriceListsRoute,
  path: "$id/edit",
  component: notBuiltPage,
});
const productPriceListsIdPricesRoute = createRoute({
  getParentRoute: () => productPriceListsRoute,
  path: "$id/prices",
  component: notBuiltPage,
});
const productPriceListsCreateRoute = createRoute({
  getParentRoute: () => productPriceListsRoute,
  path: "create",
  component: notBuiltPage,
});
const productViewRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product/view",
});
const productViewIdRoute = createRoute({
  getParentRoute: () => productViewRoute,
  path: "$id",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const productsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "products",
  beforeLoad: followRedirect(productsRedirects["/products"]),
});

/** The routes of this part below the root. */
export const routes = [
  inventoryCountsIndexRoute,
  inventoryCountsIdRoute,
  inventoryTransfersRoute,
  inventoryWarehousesRoute,
  manufacturingBomsRoute,
  manufacturingPlanningRoute,
  manufacturingRoutingsRoute,
  manufacturingWorkCentersRoute,
  manufacturingWorkOrdersRoute,
  procurementGoodsReceiptsRoute,
  procurementMatchExceptionsRoute,
  productCategoriesRoute,
  productCategoryIndexRoute,
  productCategoryCreateRoute,
  productCategoryEditRoute.addChildren([productCategoryEditIdRoute]),
  productGroupIndexRoute,
  productGroupCreateRoute,
  productGroupEditRoute.addChildren([productGroupEditIdRoute]),
  productGroupsRoute,
  productIndexRoute,
  productCatalogsRoute.addChildren([
    productCatalogsIndexRoute,
    productCatalogsIdEditRoute,
    productCatalogsCreateRoute,
  ]),
  productCreateRoute,
  productEditRoute.addChildren([productEditIdRoute]),
  productPriceListsRoute.addChildren([
    productPriceListsIndexRoute,
    productPriceListsIdEditRoute,
    productPriceListsIdPricesRoute,
    productPriceListsCreateRoute,
  ]),
  productViewRoute.addChildren([productViewIdRoute]),
  productsRoute,
] as const;
