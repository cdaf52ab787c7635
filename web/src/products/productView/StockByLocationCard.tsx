import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { Card } from "../../foundation/ui/Card";
import { warehouseLabel, warehousesQuery } from "../api/inventory";
import { productStockQuery } from "../api/productView";

export type StockByLocationCardProps = { productId: string };

const shown = (value: number | string | null | undefined) =>
  value === null || value === undefined || value === "" ? "—" : String(value);

/** The product's stock per warehouse. */
export function StockByLocationCard({ productId }: StockByLocationCardProps) {
  const { t } = useTranslation();
  const stock = useQuery(productStockQuery(productId));
  const warehouses = useQuery(warehousesQuery());
  const warehouseName = (id: string | number | null | undefined) => {
    if (id === null || id === undefined) return "—";
    const found = warehouses.data?.find((row) => String(row.id) === String(id));
    return found ? warehouseLabel(found) : String(id);
  };
  return (
    <Card
      title={t("label.stock_by_location", "Stock by location")}
      actions={
        stock.data ? (
          <span className="small text-muted">
            {`${t("label.on_hand_prefix", "On hand ")}${shown(stock.data.onHand)}${t("label.available_prefix", " · Available ")}${shown(stock.data.available)}`}
          </span>
        ) : undefined
      }
    >
      {stock.isError ? <p className="text-danger mb-0">{stock.error.message}</p> : null}
      {stock.data && stock.data.levels.length === 0 ? (
        <p className="text-muted mb-0">
          {t("label.no_per_location_stock", "No per-location stock recorded.")}
        </p>
      ) : null}
      {stock.data && stock.data.levels.length > 0 ? (
        <table className="table table-sm mb-0">
          <thead>
            <tr>
              <th>{t("label.warehouse", "Warehouse")}</th>
              <th className="text-end">{t("label.on_hand", "On hand")}</th>
              <th className="text-end">{t("label.reserved", "Reserved")}</th>
              <th className="text-end">{t("label.available", "Available")}</th>
            </tr>
          </thead>
          <tbody>
            {stock.data.levels.map((level, index) => (
              <tr key={`${String(level.warehouseId)}-${String(index)}`}>
                <td>{warehouseName(level.warehouseId)}</td>
                <td className="text-end">{shown(level.quantity)}</td>
                <td className="text-end">{shown(level.reservedQuantity)}</td>
                <td className="text-end">{shown(level.availableQuantity)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      ) : null}
    </Card>
  );
}
