import type { MenuColumn } from "../foundation/navigation/menuTypes";

export const onlineStoreColumn: MenuColumn = {
  heading: "Online Store",
  stack: true,
  module: "webshop",
  items: [{ label: "Stores", icon: "fa-store", to: "/shop/stores" }],
};

export const pointOfSaleColumn: MenuColumn = {
  heading: "Point of Sale",
  stack: true,
  module: "pos",
  items: [
    { label: "Registers", icon: "fa-cash-register", to: "/pos/registers" },
    { label: "Cashiers", icon: "fa-user-tag", to: "/pos/cashiers" },
  ],
};
