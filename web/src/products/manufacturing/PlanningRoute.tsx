import { PlanningPage } from "./PlanningPage";

export function PlanningRoute() {
  return <PlanningPage />;
}
