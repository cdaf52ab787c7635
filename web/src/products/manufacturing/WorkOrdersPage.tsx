import { useQuery } from "@tanstack/react-query";
import { Suspense, useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { productNamesQuery, useWorkOrderStep, workOrdersQuery, type WorkOrderRow } from "../api/workOrders";
import {
  productLabel,
  quantityText,
  workOrderActions,
  workOrderStatusText,
  workOrderStatusTone,
  type WorkOrderAction,
} from "./manufacturingModel";
import { WorkOrderDialog } from "./WorkOrderDialog";
import { lazyNamed } from "../../foundation/ui/lazyNamed";

// The new-work-order dialog (its pickers) is loaded when it opens, not with the list.
const NewWorkOrderModal = lazyNamed(() => import("./NewWorkOrderModal"), "NewWorkOrderModal");

/** The work orders at /manufacturing/work-orders, each moved on by the actions of its status. */
export function WorkOrdersPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const list = useQuery(workOrdersQuery());
  const names = useQuery(productNamesQuery()).data;
  const step = useWorkOrderStep();
  const [creating, setCreating] = useState(false);
  const [openId, setOpenId] = useState<string | null>(null);
  const [failure, setFailure] = useState<string | null>(null);

  if (list.isPending)
    return <p className="container-fluid py-3 text-muted">{t("label.loading", "Loading…")}</p>;
  if (list.isError)
    return (
      <div className="container-fluid py-3">
        <Alert tone="error">{list.error.message}</Alert>
      </div>
    );

  const labels: Record<WorkOrderAction, string> = {
    release: t("label.release", "Release"),
    consume: t("label.consume", "Consume"),
    complete: t("label.complete", "Complete"),
    close: t("label.close", "Close"),
  };
  const succeeded: Record<WorkOrderAction, () => void> = {
    release: () => flash.success("work_order_release_success", "Work order released."),
    consume: () => flash.success("work_order_consume_success", "Components consumed."),
    complete: () => flash.success("work_order_complete_success", "Work order completed."),
    close: () => flash.success("work_order_close_success", "Work order closed — variance settled."),
  };
  const run = (order: WorkOrderRow, action: WorkOrderAction) =>
    step.mutate(
      { orderId: order.id, step: action },
      {
        onSuccess: () => {
          setFailure(null);
          succeeded[action]();
        },
        onError: (error) => setFailure(error.message),
      },
    );

  return (
    <div className="container-fluid py-3">
      <div className="d-flex align-items-center mb-3">
        <h1 className="h4 mb-0 me-auto">{t("label.work_orders", "Work orders")}</h1>
        <button type="button" className="btn btn-sm btn-primary" onClick={() => setCreating(true)}>
          {t("label.new_work_order_button", "+ New work order")}
        </button>
      </div>
      {failure !== null ? <Alert tone="error">{failure}</Alert> : null}
      <table className="table align-middle">
        <thead>
          <tr>
            <th>{t("label.product", "Product")}</th>
            <th className="text-end">{t("label.planned", "Planned")}</th>
            <th className="text-end">{t("label.produced", "Produced")}</th>
            <th>{t("label.status", "Status")}</th>
            <th>{t("label.actions", "Actions")}</th>
          </tr>
        </thead>
        <tbody>
          {list.data.length === 0 ? (
            <tr>
              <td colSpan={5} className="text-muted">
                {t("label.no_work_orders_yet", "No work orders yet.")}
              </td>
            </tr>
          ) : null}
          {list.data.map((order) => (
            <tr key={String(order.id)}>
              <td>
                <button
                  type="button"
                  className="btn btn-link p-0 text-start"
                  onClick={() => setOpenId(String(order.id))}
                >
                  {productLabel(names, order.productId)}
                </button>
              </td>
              <td className="text-end">{quantityText(order.plannedQuantity)}</td>
              <td className="text-end">{quantityText(order.producedQuantity)}</td>
              <td>
                <Badge tone={workOrderStatusTone(order.status)}>{workOrderStatusText(order.status)}</Badge>
              </td>
              <td className="text-nowrap">
                {workOrderActions(order.status).map((action) => (
                  <button
                    key={action}
                    type="button"
                    className={`btn btn-sm me-1 ${action === "consume" ? "btn-secondary" : "btn-primary"}`}
                    disabled={step.isPending}
                    onClick={() => run(order, action)}
                  >
                    {labels[action]}
                  </button>
                ))}
              </td>
            </tr>
          ))}
        </tbody>
      </table>
      {creating ? (
        <Suspense fallback={null}>
          <NewWorkOrderModal onClose={() => setCreating(false)} />
        </Suspense>
      ) : null}
      {openId !== null ? (
        <WorkOrderDialog orderId={openId} names={names} onClose={() => setOpenId(null)} />
      ) : null}
    </div>
  );
}
