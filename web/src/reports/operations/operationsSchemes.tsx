import type { ReportScheme } from "../scheme/reportScheme";
import { projectSchemes } from "./projectSchemes";
import { ShopSalesReport } from "./ShopSalesReport";
import { TasksReport } from "./TasksReport";
import { TillSalesReport } from "./TillSalesReport";

/** The operations report pages by address. */
export const operationsSchemes = {
  "/report/tasks": {
    exports: { path: "/api/v1/tasks/export?module=all", withSearch: false, place: "header" },
    blocks: [{ kind: "custom", key: "tasks", render: (answer) => <TasksReport answer={answer} /> }],
  },
  ...projectSchemes,
  "/report/pos-sales": {
    account: { list: "registers", param: "registerId", label: "Register", labelKey: "label.register" },
    headerLink: { label: "Registers", to: "/pos/registers" },
    blocks: [{ kind: "custom", key: "till", render: (answer) => <TillSalesReport answer={answer} /> }],
  },
  "/report/store-sales": {
    account: { list: "stores", param: "storeId", label: "Store", labelKey: "label.store" },
    headerLink: { label: "Stores", to: "/shop/stores" },
    blocks: [{ kind: "custom", key: "shop", render: (answer) => <ShopSalesReport answer={answer} /> }],
  },
} satisfies Record<string, ReportScheme>;
