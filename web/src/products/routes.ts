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

const productPages = () => import("./products/ProductRoutes");
const categoryPages = () => import("./categories/CategoryRoutes");
const catalogPages = () => import("./catalogs/CatalogRoutes");
const groupPages = () => import("./groups/GroupRoutes");
const inventoryPages = () => import("./inventory/InventoryRoutes");
const procurementPages = () => import("./procurement/ProcurementRoutes");
const priceListPages = () => import("./priceLists/PriceListRoutes");
const manufacturingPages = () => import("./manufacturing/ManufacturingRoutes");

const inventoryCountsIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "inventory/counts",
  component: lazyRouteComponent(inventoryPages, "CountListRoute"),
});
const inventoryCountsIdRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "inventory/counts/$id",
  component: lazyRouteComponent(inventoryPages, "CountRoute"),
});
const inventoryTransfersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "inventory/transfers",
  component: lazyRouteComponent(inventoryPages, "TransfersRoute"),
  staticData: { listSettings: "inventory-transfers" },
});
const inventoryWarehousesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "inventory/warehouses",
  component: lazyRouteComponent(inventoryPages, "WarehousesRoute"),
});
const manufacturingBomsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "manufacturing/boms",
  component: lazyRouteComponent(manufacturingPages, "BomsRoute"),
});
const manufacturingPlanningRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "manufacturing/planning",
  component: lazyRouteComponent(manufacturingPages, "PlanningRoute"),
});
const manufacturingRoutingsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "manufacturing/routings",
  component: lazyRouteComponent(manufacturingPages, "RoutingsRoute"),
});
const manufacturingWorkCentersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "manufacturing/work-centers",
  component: lazyRouteComponent(manufacturingPages, "WorkCentersRoute"),
});
const manufacturingWorkOrdersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "manufacturing/work-orders",
  component: lazyRouteComponent(manufacturingPages, "WorkOrdersRoute"),
});
const procurementGoodsReceiptsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "procurement/goods-receipts",
  component: lazyRouteComponent(procurementPages, "GoodsReceiptsRoute"),
});
const procurementMatchExceptionsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "procurement/match-exceptions",
  component: lazyRouteComponent(procurementPages, "MatchExceptionsRoute"),
});
const productCategoriesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-categories",
  beforeLoad: followRedirect(productsRedirects["/product-categories"]),
});
const productCategoryIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-category",
  component: lazyRouteComponent(categoryPages, "CategoryListRoute"),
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
  component: lazyRouteComponent(categoryPages, "CategoryEditRoute"),
});
const productGroupIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-group",
  component: lazyRouteComponent(groupPages, "GroupListRoute"),
  staticData: { listSettings: "product-groups" },
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const productGroupCreateRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-group/create",
  component: lazyRouteComponent(groupPages, "GroupCreateRoute"),
});
const productGroupEditRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-group/edit",
});
const productGroupEditIdRoute = createRoute({
  getParentRoute: () => productGroupEditRoute,
  path: "$id",
  component: lazyRouteComponent(groupPages, "GroupEditRoute"),
});
const productGroupsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product-groups",
  beforeLoad: followRedirect(productsRedirects["/product-groups"]),
});
const productIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product",
  component: lazyRouteComponent(productPages, "ProductListRoute"),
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
  component: lazyRouteComponent(catalogPages, "CatalogListRoute"),
  staticData: { listSettings: "product-catalogs" },
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const productCatalogsIdEditRoute = createRoute({
  getParentRoute: () => productCatalogsRoute,
  path: "$id/edit",
  component: lazyRouteComponent(catalogPages, "CatalogEditRoute"),
});
const productCatalogsCreateRoute = createRoute({
  getParentRoute: () => productCatalogsRoute,
  path: "create",
  component: lazyRouteComponent(catalogPages, "CatalogCreateRoute"),
});
const productCreateRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product/create",
  component: lazyRouteComponent(productPages, "ProductCreateRoute"),
  validateSearch: productCreateSearch,
});
const productEditRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product/edit",
});
const productEditIdRoute = createRoute({
  getParentRoute: () => productEditRoute,
  path: "$id",
  component: lazyRouteComponent(productPages, "ProductEditRoute"),
  validateSearch: productEditSearch,
});
const productPriceListsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product/price-lists",
});
const productPriceListsIndexRoute = createRoute({
  getParentRoute: () => productPriceListsRoute,
  path: "/",
  component: lazyRouteComponent(priceListPages, "PriceListListRoute"),
  staticData: { listSettings: "price-lists" },
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const productPriceListsIdEditRoute = createRoute({
  getParentRoute: () => productPriceListsRoute,
  path: "$id/edit",
  component: lazyRouteComponent(priceListPages, "PriceListEditRoute"),
});
const productPriceListsIdPricesRoute = createRoute({
  getParentRoute: () => productPriceListsRoute,
  path: "$id/prices",
  component: lazyRouteComponent(priceListPages, "PriceGridRoute"),
});
const productPriceListsCreateRoute = createRoute({
  getParentRoute: () => productPriceListsRoute,
  path: "create",
  component: lazyRouteComponent(priceListPages, "PriceListCreateRoute"),
});
const productViewRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "product/view",
});
const productViewIdRoute = createRoute({
  getParentRoute: () => productViewRoute,
  path: "$id",
  component: lazyRouteComponent(productPages, "ProductViewRoute"),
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
