import { CountListPage } from "./CountListPage";

export function CountListRoute() {
  return <CountListPage />;
}
