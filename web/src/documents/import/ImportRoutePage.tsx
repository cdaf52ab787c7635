import { useParams, useSearch } from "@tanstack/react-router";
import { ImportPage } from "./ImportPage";

/** The route's page: the type from the address and the mailing list from its search. */
export function ImportRoutePage() {
  const { type } = useParams({ from: "/import/$type" });
  const { listId } = useSearch({ from: "/import/$type" });
  return <ImportPage type={type} listId={listId} />;
}
