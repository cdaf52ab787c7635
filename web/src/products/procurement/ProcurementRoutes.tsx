import { GoodsReceiptsPage } from "./GoodsReceiptsPage";
import { MatchExceptionsPage } from "./MatchExceptionsPage";

export function GoodsReceiptsRoute() {
  return <GoodsReceiptsPage />;
}

export function MatchExceptionsRoute() {
  return <MatchExceptionsPage />;
}
