import { useParams, useSearch } from "@tanstack/react-router";
import { GroupFormPage } from "./GroupFormPage";
import { GroupListPage } from "./GroupListPage";

/** The product groups at /product-group. */
export function GroupListRoute() {
  return <GroupListPage search={useSearch({ from: "/product-group" })} />;
}

/** A new group at /product-group/create. */
export function GroupCreateRoute() {
  return <GroupFormPage />;
}

/** A group's edit page at /product-group/edit/$id. */
export function GroupEditRoute() {
  const { id } = useParams({ from: "/product-group/edit/$id" });
  return <GroupFormPage key={id} groupId={id} />;
}
