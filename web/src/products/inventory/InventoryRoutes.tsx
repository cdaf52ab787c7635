import { useParams } from "@tanstack/react-router";
import { CountListPage } from "./CountListPage";
import { CountPage } from "./CountPage";
import { TransfersPage } from "./TransfersPage";
import { WarehousesPage } from "./WarehousesPage";

export function WarehousesRoute() {
  return <WarehousesPage />;
}

export function TransfersRoute() {
  return <TransfersPage />;
}

export function CountListRoute() {
  return <CountListPage />;
}

/** One stock count at /inventory/counts/$id. */
export function CountRoute() {
  const { id } = useParams({ from: "/inventory/counts/$id" });
  return <CountPage key={id} countId={id} />;
}
