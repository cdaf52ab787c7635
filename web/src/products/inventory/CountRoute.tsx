import { useParams } from "@tanstack/react-router";
import { CountPage } from "./CountPage";

/** One stock count at /inventory/counts/$id. */
export function CountRoute() {
  const { id } = useParams({ from: "/inventory/counts/$id" });
  return <CountPage key={id} countId={id} />;
}
