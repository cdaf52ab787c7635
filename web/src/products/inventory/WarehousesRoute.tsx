import { WarehousesPage } from "./WarehousesPage";

export function WarehousesRoute() {
  return <WarehousesPage />;
}
