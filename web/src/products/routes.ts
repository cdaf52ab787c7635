import { createRoute, lazyRouteComponent, stripSearchParams } from "@tanstack/react-router";
import { rootRoute } from "../foundation/frame/rootRoute";
import { followRedirect } from "../foundation/navigation/redirectRules";
import { startFromModule } from "../foundation/navigation/startData";
import {
  createFlagListSearch,
  listSearchDefaults,
  listSearchSchema,
} from "../foundation/table/listSearchSchema";
import { productCreateSearch, productEditSearch, productViewSearch } from "./productSearch";
import { productsRedirects } from "./redirects";

const inventoryCountsIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "inventory/counts",
  component: lazyRouteComponent(() => import("./inventory/CountListRoute"), "CountListRoute"),
});
const inventoryCountsIdRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "inventory/counts/$id",
  component: lazyRouteComponent(() => import("./inventory/CountRoute"), "CountRoute"),
});
const inventoryTransfersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "inventory/transfers",
  component: lazyRouteComponent(() => import("./inventory/TransfersRoute"), "TransfersRoute"),
  staticData: { listSettings: "inventory-transfers" },
});
const inventoryWarehousesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "inventory/warehouses",
  component: lazyRouteComponent(() => import("./inventory/WarehousesRoute"), "WarehousesRoute"),
});
const manufacturingBomsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "manufacturing/boms",
  component: lazyRouteComponent(() => import("./manufacturing/BomsRoute"), "BomsRoute"),
});
const manufacturingPlanningRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "manufacturing/planning",
  component: lazyRouteComponent(() => import("./manufacturing/PlanningRoute"), "PlanningRoute"),
});
const manufacturingRoutingsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "manufacturing/routings",
  component: lazyRouteComponent(() => import("./manufacturing/RoutingsRoute"), "RoutingsRoute"),
});
const manufacturingWorkCentersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "manufacturing/work-centers",
  component: lazyRouteComponent(() => import("./manufacturing/WorkCentersRoute"), "WorkCentersRoute"),
});
const manufacturingWorkOrdersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "manufacturing/work-orders",
  component: lazyRouteComponent(() => import("./manufacturing/WorkOrdersRoute"), "WorkOrdersRoute"),
});
const procurementGoodsReceiptsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "procurement/goods-receipts",
  component: lazyRouteComponent(() => import("./procurement/GoodsReceiptsRoute"), "GoodsReceiptsRoute"),
});
const procurementMatchExceptionsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "procurement/match-exceptions",
  component: lazyRouteComponent(() => import("./procurement/MatchExceptionsRoute"), "MatchExceptionsRoute"),
});
const productCategoriesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-categories",
  beforeLoad: followRedirect(productsRedirects["/product-categories"]),
});
const productCategoryIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-category",
  component: lazyRouteComponent(() => import("./categories/CategoryListRoute"), "CategoryListRoute"),
  staticData: { listSettings: "product-categories" },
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
  component: lazyRouteComponent(() => import("./categories/CategoryEditRoute"), "CategoryEditRoute"),
});
const productGroupIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-group",
  component: lazyRouteComponent(() => import("./groups/GroupListRoute"), "GroupListRoute"),
  staticData: { listSettings: "product-groups" },
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const productGroupCreateRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-group/create",
  component: lazyRouteComponent(() => import("./groups/GroupCreateRoute"), "GroupCreateRoute"),
});
const productGroupEditRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-group/edit",
});
const productGroupEditIdRoute = createRoute({
  getParentRoute: () => productGroupEditRoute,
  path: "$id",
  component: lazyRouteComponent(() => import("./groups/GroupEditRoute"), "GroupEditRoute"),
});
const productGroupsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-groups",
  beforeLoad: followRedirect(productsRedirects["/product-groups"]),
});
const productIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product",
  component: lazyRouteComponent(() => import("./products/ProductListRoute"), "ProductListRoute"),
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
  staticData: {
    listSettings: "products",
    ...startFromModule(
      () => import("./products/productListStart"),
      (start, search) => start.startProductList(search),
    ),
  },
});
const productCatalogsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product/catalogs",
});
const productCatalogsIndexRoute = createRoute({
  getParentRoute: () => productCatalogsRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./catalogs/CatalogListRoute"), "CatalogListRoute"),
  staticData: { listSettings: "product-catalogs" },
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const productCatalogsIdEditRoute = createRoute({
  getParentRoute: () => productCatalogsRoute,
  path: "$id/edit",
  component: lazyRouteComponent(() => import("./catalogs/CatalogEditRoute"), "CatalogEditRoute"),
});
const productCatalogsCreateRoute = createRoute({
  getParentRoute: () => productCatalogsRoute,
  path: "create",
  component: lazyRouteComponent(() => import("./catalogs/CatalogCreateRoute"), "CatalogCreateRoute"),
});
const productCreateRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product/create",
  component: lazyRouteComponent(() => import("./products/productFormRoutes"), "ProductCreateRoute"),
  validateSearch: productCreateSearch,
});
const productEditRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product/edit",
});
const productEditIdRoute = createRoute({
  getParentRoute: () => productEditRoute,
  path: "$id",
  component: lazyRouteComponent(() => import("./products/productFormRoutes"), "ProductEditRoute"),
  validateSearch: productEditSearch,
});
const productPriceListsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product/price-lists",
});
const productPriceListsIndexRoute = createRoute({
  getParentRoute: () => productPriceListsRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./priceLists/PriceListListRoute"), "PriceListListRoute"),
  staticData: { listSettings: "price-lists" },
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const productPriceListsIdEditRoute = createRoute({
  getParentRoute: () => productPriceListsRoute,
  path: "$id/edit",
  component: lazyRouteComponent(() => import("./priceLists/PriceListEditRoute"), "PriceListEditRoute"),
});
const productPriceListsIdPricesRoute = createRoute({
  getParentRoute: () => productPriceListsRoute,
  path: "$id/prices",
  component: lazyRouteComponent(() => import("./priceLists/PriceGridRoute"), "PriceGridRoute"),
});
const productPriceListsCreateRoute = createRoute({
  getParentRoute: () => productPriceListsRoute,
  path: "create",
  component: lazyRouteComponent(() => import("./priceLists/PriceListCreateRoute"), "PriceListCreateRoute"),
});
const productViewRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product/view",
});
const productViewIdRoute = createRoute({
  getParentRoute: () => productViewRoute,
  path: "$id",
  component: lazyRouteComponent(() => import("./products/ProductViewRoute"), "ProductViewRoute"),
  validateSearch: productViewSearch,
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
