import { TransfersPage } from "./TransfersPage";

export function TransfersRoute() {
  return <TransfersPage />;
}
