import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { AmountInput } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useLogHours, useWorkOrderStep, workOrderKeys, workOrderQuery } from "../api/workOrders";
import { ComponentBatchField } from "./ComponentBatchField";
import {
  canConsume,
  canLogHours,
  isFullyConsumed,
  loggableHours,
  productLabel,
  quantityText,
  workOrderStatusText,
  workOrderStatusTone,
} from "./manufacturingModel";
import { WorkOrderCostCard } from "./WorkOrderCostCard";

export type WorkOrderDialogProps = {
  orderId: string;
  names: ReadonlyMap<string, string> | undefined;
  onClose: () => void;
};

/** One work order: its components with batches, its operations with logged hours, and its cost. */
export function WorkOrderDialog({ orderId, names, onClose }: WorkOrderDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const queryClient = useQueryClient();
  const order = useQuery(workOrderQuery(orderId));
  const step = useWorkOrderStep();
  const log = useLogHours(orderId);
  const [batches, setBatches] = useState<Record<string, string>>({});
  const [hours, setHours] = useState<Record<string, string>>({});
  const [failure, setFailure] = useState<string | null>(null);
  const close = () => {
    void queryClient.invalidateQueries({ queryKey: workOrderKeys.list });
    onClose();
  };

  const consume = () =>
    step.mutate(
      { orderId, step: "consume", lots: batches },
      {
        onSuccess: () => {
          setFailure(null);
          flash.success("work_order_consume_success", "Components consumed.");
        },
        onError: (error) => setFailure(error.message),
      },
    );
  const logOne = (operationId: string, value: number) =>
    log.mutate(
      { operationId, hours: value },
      {
        onSuccess: () => {
          setFailure(null);
          setHours((current) => ({ ...current, [operationId]: "" }));
          flash.success("work_order_hours_logged", "Hours logged — labor applied to WIP.");
        },
        onError: (error) => setFailure(error.message),
      },
    );

  const data = order.data;
  const warehouseId = data?.warehouseId === null || data === undefined ? null : String(data.warehouseId);
  const logging = data !== undefined && canLogHours(data.status);
  return (
    <Modal
      show
      size="lg"
      onHide={close}
      title={t("label.work_order", "Work order")}
      footer={
        <button type="button" className="btn btn-secondary" onClick={close}>
          {t("label.close", "Close")}
        </button>
      }
    >
      {failure !== null ? <Alert tone="error">{failure}</Alert> : null}
      {order.isError ? <Alert tone="error">{order.error.message}</Alert> : null}
      {order.isPending ? <p className="text-muted">{t("label.loading", "Loading…")}</p> : null}
      {data ? (
        <>
          <p>
            <Badge tone={workOrderStatusTone(data.status)}>{workOrderStatusText(data.status)}</Badge>{" "}
            {t("label.planned", "Planned")}: {quantityText(data.plannedQuantity)} ·{" "}
            {t("label.produced", "Produced")}: {quantityText(data.producedQuantity)}
          </p>
          <h2 className="h6">{t("label.components", "Components")}</h2>
          {data.components.length === 0 ? (
            <p className="text-muted">
              {t(
                "label.work_order_no_components",
                "Releasing the order explodes the BOM into component requirements.",
              )}
            </p>
          ) : (
            <table className="table table-sm align-middle">
              <thead>
                <tr>
                  <th>{t("label.component", "Component")}</th>
                  <th className="text-end">{t("label.required", "Required")}</th>
                  <th className="text-end">{t("label.consumed", "Consumed")}</th>
                  <th style={{ width: "14rem" }}>{t("label.lot_batch", "Lot / batch")}</th>
                </tr>
              </thead>
              <tbody>
                {data.components.map((component) => {
                  const key = String(component.id);
                  const name = productLabel(names, component.componentProductId);
                  return (
                    <tr key={key}>
                      <td>{name}</td>
                      <td className="text-end">{quantityText(component.requiredQuantity)}</td>
                      <td className="text-end">{quantityText(component.consumedQuantity)}</td>
                      <td>
                        {isFullyConsumed(component) || component.componentProductId === null ? (
                          (component.lotId ?? "—")
                        ) : (
                          <ComponentBatchField
                            productId={String(component.componentProductId)}
                            warehouseId={warehouseId}
                            label={`${t("label.lot_batch", "Lot / batch")} ${name}`}
                            value={batches[key] ?? component.lotId ?? ""}
                            onChange={(batch) => setBatches({ ...batches, [key]: batch })}
                          />
                        )}
                      </td>
                    </tr>
                  );
                })}
              </tbody>
            </table>
          )}
          {canConsume(data.status) && data.components.length > 0 ? (
            <div className="d-flex align-items-center gap-2 mb-3">
              <button
                type="button"
                className="btn btn-sm btn-primary"
                disabled={step.isPending}
                onClick={consume}
              >
                {t("label.consume_components", "Consume components")}
              </button>
              <span className="form-text m-0">
                {t(
                  "label.consume_components_hint",
                  "Issues everything still outstanding, recording the lot given for each component.",
                )}
              </span>
            </div>
          ) : null}
          <h2 className="h6">{t("label.operations", "Operations")}</h2>
          {data.operations.length === 0 ? (
            <p className="text-muted">
              {t(
                "label.work_order_no_operations",
                "No operations — attach a routing to the BOM before release to plan labor.",
              )}
            </p>
          ) : (
            <table className="table table-sm align-middle">
              <thead>
                <tr>
                  <th>{t("label.operation", "Operation")}</th>
                  <th className="text-end">{t("label.planned_hrs", "Planned hrs")}</th>
                  <th className="text-end">{t("label.actual_hrs", "Actual hrs")}</th>
                  {logging ? <th style={{ width: "12rem" }}>{t("label.log_hours", "Log hours")}</th> : null}
                </tr>
              </thead>
              <tbody>
                {data.operations.map((operation) => {
                  const key = String(operation.id);
                  const label = `${String(operation.sequence)}. ${operation.name}`;
                  const value = loggableHours(hours[key] ?? "");
                  return (
                    <tr key={key}>
                      <td>{label}</td>
                      <td className="text-end">{quantityText(operation.plannedHours)}</td>
                      <td className="text-end">{quantityText(operation.actualHours)}</td>
                      {logging ? (
                        <td>
                          <div className="input-group input-group-sm">
                            <AmountInput
                              size="sm"
                              aria-label={`${t("label.log_hours", "Log hours")} ${label}`}
                              value={hours[key] ?? ""}
                              onChange={(event) => setHours({ ...hours, [key]: event.target.value })}
                            />
                            <button
                              type="button"
                              className="btn btn-outline-primary"
                              disabled={value === null || log.isPending}
                              onClick={() => value !== null && logOne(key, value)}
                            >
                              {t("label.log", "Log")}
                            </button>
                          </div>
                        </td>
                      ) : null}
                    </tr>
                  );
                })}
              </tbody>
            </table>
          )}
          <WorkOrderCostCard orderId={orderId} status={data.status} />
        </>
      ) : null}
    </Modal>
  );
}
