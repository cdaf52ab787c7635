import { useParams } from "@tanstack/react-router";
import { GroupFormPage } from "./GroupFormPage";

/** A group's edit page at /product-group/edit/$id. */
export function GroupEditRoute() {
  const { id } = useParams({ from: "/product-group/edit/$id" });
  return <GroupFormPage key={id} groupId={id} />;
}
