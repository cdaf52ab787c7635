import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { FormField } from "../../foundation/ui/FormField";
import { Modal } from "../../foundation/ui/Modal";
import { Select } from "../../foundation/ui/Select";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useStartCount, warehouseLabel, warehousesQuery } from "../api/inventory";

export type NewCountModalProps = { onClose: () => void };

/** Starts a count for one warehouse and opens it. */
export function NewCountModal({ onClose }: NewCountModalProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const warehouses = useQuery(warehousesQuery()).data ?? [];
  const start = useStartCount();
  const [warehouseId, setWarehouseId] = useState("");
  const options = warehouses.map((warehouse) => ({
    value: String(warehouse.id),
    label: warehouseLabel(warehouse),
  }));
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
      <FormField
        label={t("label.warehouse", "Warehouse")}
        htmlFor="count-warehouse"
        help={t(
          "label.count_warehouse_help",
          "You will get a list of every product this warehouse should have, with the quantity on record right now.",
        )}
      >
        <Select
          inputId="count-warehouse"
          options={options}
          placeholder={t("label.select_placeholder", "Select…")}
          value={options.find((option) => option.value === warehouseId) ?? null}
          onChange={(option) => setWarehouseId(option?.value ?? "")}
        />
      </FormField>
    </Modal>
  );
}
