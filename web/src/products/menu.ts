import type { MenuColumn } from "../foundation/navigation/menuTypes";

/** Where the Products section leads. */
export const productsTarget = { to: "/product" };

export const procureToPayColumn: MenuColumn = {
  heading: "Procure-to-Pay",
  module: "procure_to_pay",
  items: [
    { label: "Goods Receipts", icon: "fa-dolly", to: "/procurement/goods-receipts" },
    { label: "Match Exceptions", icon: "fa-scale-balanced", to: "/procurement/match-exceptions" },
  ],
};

export const catalogColumn: MenuColumn = {
  heading: "Catalog",
  items: [
    { label: "Products", icon: "fa-shopping-cart", to: "/product", createTo: "/product/create" },
    {
      label: "Groups",
      icon: "fa-object-group",
      to: "/product-group",
      createTo: "/product-group/create",
    },
    {
      label: "Categories",
      icon: "fa-folder-open",
      to: "/product-category",
      createTo: "/product-category/create",
    },
    {
      label: "Price Lists",
      icon: "fa-list-ol",
      to: "/product/price-lists",
      createTo: "/product/price-lists/create",
    },
    {
      label: "Catalogs",
      icon: "fa-book",
      to: "/product/catalogs",
      createTo: "/product/catalogs/create",
    },
  ],
};

export const manufacturingColumn: MenuColumn = {
  heading: "Manufacturing",
  module: "manufacturing",
  items: [
    { label: "Work Orders", icon: "fa-industry", to: "/manufacturing/work-orders" },
    { label: "Planning", icon: "fa-clipboard-check", to: "/manufacturing/planning" },
    { label: "Bills of Materials", icon: "fa-list", to: "/manufacturing/boms" },
    { label: "Routings", icon: "fa-route", to: "/manufacturing/routings" },
    { label: "Work Centers", icon: "fa-warehouse", to: "/manufacturing/work-centers" },
  ],
};

export const inventoryColumn: MenuColumn = {
  heading: "Inventory",
  module: "inventory",
  items: [
    { label: "Warehouses", icon: "fa-warehouse", to: "/inventory/warehouses" },
    { label: "Transfers", icon: "fa-exchange-alt", to: "/inventory/transfers" },
    { label: "Stock Counts", icon: "fa-clipboard-list", to: "/inventory/counts" },
  ],
};
