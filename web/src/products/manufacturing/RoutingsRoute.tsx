import { RoutingsPage } from "./RoutingsPage";

export function RoutingsRoute() {
  return <RoutingsPage />;
}
