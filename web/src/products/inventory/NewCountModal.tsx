import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useStartCount } from "../api/inventory";
import { WarehouseSelect } from "./WarehouseSelect";

export type NewCountModalProps = { onClose: () => void };

/** Starts a count for one warehouse and opens it. */
export function NewCountModal({ onClose }: NewCountModalProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const start = useStartCount();
  const [warehouseId, setWarehouseId] = useState("");
  const submit = () =>
    start.mutate(warehouseId, {
      onSuccess: (countId) => {
        flash.success("stock_count_open_success", "Stock count started.");
        onClose();
        void navigate({ to: "/inventory/counts/$id", params: { id: countId } });
      },
    });
  return (
    <Modal
      show
      onHide={onClose}
      title={t("label.new_stock_count", "New stock count")}
      footer={
        <>
          <button type="button" className="btn btn-secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </button>
          <button
            type="button"
            className="btn btn-primary"
            disabled={warehouseId === "" || start.isPending}
            onClick={submit}
          >
            {t("label.start_count", "Start count")}
          </button>
        </>
      }
    >
      {start.isError ? <Alert tone="error">{start.error.message}</Alert> : null}
      <WarehouseSelect
        id="count-warehouse"
        label={t("label.warehouse", "Warehouse")}
        help={t(
          "label.count_warehouse_help",
          "You will get a list of every product this warehouse should have, with the quantity on record right now.",
        )}
        value={warehouseId}
        onChange={setWarehouseId}
      />
    </Modal>
  );
}
