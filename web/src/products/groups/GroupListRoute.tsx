import { useSearch } from "@tanstack/react-router";
import { GroupListPage } from "./GroupListPage";

/** The product groups at /product-group. */
export function GroupListRoute() {
  return <GroupListPage search={useSearch({ from: "/product-group" })} />;
}
