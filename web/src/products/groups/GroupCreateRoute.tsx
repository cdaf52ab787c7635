import { GroupFormPage } from "./GroupFormPage";

/** A new group at /product-group/create. */
export function GroupCreateRoute() {
  return <GroupFormPage />;
}
