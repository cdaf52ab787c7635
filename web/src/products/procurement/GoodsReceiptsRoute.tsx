import { GoodsReceiptsPage } from "./GoodsReceiptsPage";

export function GoodsReceiptsRoute() {
  return <GoodsReceiptsPage />;
}
