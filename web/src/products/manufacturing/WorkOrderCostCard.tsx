import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { QueryView } from "../../foundation/ui/QueryView";
import { workOrderCostQuery } from "../api/workOrders";
import { showsSettlement } from "./manufacturingModel";

export type WorkOrderCostCardProps = { orderId: string; status: string };

/** Material, labor and overhead so far; after completion also what was relieved and what is left. */
export function WorkOrderCostCard({ orderId, status }: WorkOrderCostCardProps) {
  const { t } = useTranslation();
  const cost = useQuery(workOrderCostQuery(orderId));
  const rowsOf = (data: NonNullable<typeof cost.data>): [string, number, boolean][] => [
    [t("label.material", "Material"), data.materialTotal, false],
    [t("label.labor", "Labor"), data.labourTotal, false],
    [t("label.overhead", "Overhead"), data.overheadTotal, false],
    [t("label.total_cost", "Total cost"), data.totalCost, true],
    ...(showsSettlement(status)
      ? ([
          [t("label.relieved_on_completion", "Relieved on completion"), data.relievedWipAmount, false],
          [t("label.variance_residual", "Variance (residual in WIP)"), data.residual, false],
        ] as [string, number, boolean][])
      : []),
  ];
  return (
    <section>
      <h2 className="h6 mt-3">{t("label.cost_breakdown", "Cost breakdown")}</h2>
      <QueryView query={cost}>
        {(data) => (
          <table className="table table-sm w-auto">
            <tbody>
              {rowsOf(data).map(([label, value, bold]) => (
                <tr key={label} className={bold ? "fw-bold" : undefined}>
                  <th scope="row" className={bold ? undefined : "fw-normal"}>
                    {label}
                  </th>
                  <td className="text-end">{formatNumber(value, 2)}</td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </QueryView>
    </section>
  );
}
