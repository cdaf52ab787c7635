import { WorkCentersPage } from "./WorkCentersPage";

export function WorkCentersRoute() {
  return <WorkCentersPage />;
}
