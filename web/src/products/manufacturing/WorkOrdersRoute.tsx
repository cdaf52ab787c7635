import { WorkOrdersPage } from "./WorkOrdersPage";

export function WorkOrdersRoute() {
  return <WorkOrdersPage />;
}
