import { BomsPage } from "./BomsPage";
import { PlanningPage } from "./PlanningPage";
import { RoutingsPage } from "./RoutingsPage";
import { WorkCentersPage } from "./WorkCentersPage";
import { WorkOrdersPage } from "./WorkOrdersPage";

export function BomsRoute() {
  return <BomsPage />;
}

export function RoutingsRoute() {
  return <RoutingsPage />;
}

export function WorkCentersRoute() {
  return <WorkCentersPage />;
}

export function WorkOrdersRoute() {
  return <WorkOrdersPage />;
}

export function PlanningRoute() {
  return <PlanningPage />;
}
