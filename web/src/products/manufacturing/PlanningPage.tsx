import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { Badge } from "../../foundation/ui/Badge";
import { QueryView } from "../../foundation/ui/QueryView";
import { EmptyState } from "../../foundation/ui/EmptyState";
import { suggestionsQuery } from "../api/workOrders";
import { quantityText } from "./manufacturingModel";

/** The make-or-buy suggestions at /manufacturing/planning. */
export function PlanningPage() {
  const { t } = useTranslation();
  const list = useQuery(suggestionsQuery());
  return (
    <div className="container-fluid py-3">
      <h1 className="h4 mb-3">{t("label.planning", "Planning")}</h1>
      <QueryView query={list}>
        {(suggestions) => (
          <>
            <p className="text-muted">
              {t(
                "label.planning_intro",
                "What open work orders need, less what is in stock and already on order, plus each product’s minimum. Nothing here is ordered for you — these are suggestions to act on.",
              )}
            </p>
            {suggestions.length === 0 ? (
              <EmptyState
                icon="fa-clipboard-check"
                title={t("label.nothing_is_short", "Nothing is short")}
                description={t(
                  "label.nothing_is_short_help",
                  "Open work orders are covered by stock and open purchase orders, and every product is at or above its minimum.",
                )}
              />
            ) : (
              <table className="table align-middle">
                <thead>
                  <tr>
                    <th>{t("label.product", "Product")}</th>
                    <th>{t("label.action", "Action")}</th>
                    <th className="text-end">{t("label.quantity", "Quantity")}</th>
                    <th className="text-end">{t("label.needed", "Needed")}</th>
                    <th className="text-end">{t("label.in_stock", "In stock")}</th>
                    <th className="text-end">{t("label.reserved", "Reserved")}</th>
                    <th className="text-end">{t("label.on_order", "On order")}</th>
                    <th className="text-end">{t("label.minimum", "Minimum")}</th>
                  </tr>
                </thead>
                <tbody>
                  {suggestions.map((suggestion, index) => (
                    <tr key={`${String(suggestion.productId)}-${String(index)}`}>
                      <td>
                        {suggestion.productName ?? (
                          <span className="text-muted">
                            {t("label.product_no_longer_in_catalog", "Product no longer in the catalog")}
                          </span>
                        )}
                      </td>
                      <td>
                        {suggestion.action === "make" ? (
                          <Badge tone="info">{t("label.make", "Make")}</Badge>
                        ) : (
                          <Badge tone="primary">{t("label.buy", "Buy")}</Badge>
                        )}
                      </td>
                      <td className="text-end fw-bold">{quantityText(suggestion.quantity)}</td>
                      <td className="text-end">{quantityText(suggestion.because.demand)}</td>
                      <td className="text-end">{quantityText(suggestion.because.onHand)}</td>
                      <td className="text-end">{quantityText(suggestion.because.reserved)}</td>
                      <td className="text-end">{quantityText(suggestion.because.onOrder)}</td>
                      <td className="text-end">{quantityText(suggestion.because.minimum)}</td>
                    </tr>
                  ))}
                </tbody>
              </table>
            )}
          </>
        )}
      </QueryView>
    </div>
  );
}
