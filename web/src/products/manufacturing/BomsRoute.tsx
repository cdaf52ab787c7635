import { BomsPage } from "./BomsPage";

export function BomsRoute() {
  return <BomsPage />;
}
