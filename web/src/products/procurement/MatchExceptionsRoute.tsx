import { MatchExceptionsPage } from "./MatchExceptionsPage";

export function MatchExceptionsRoute() {
  return <MatchExceptionsPage />;
}
